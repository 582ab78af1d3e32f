#include "SettingsStore.h"

#include <QStringList>

TSettingsStore::TSettingsStore() : Settings(QSettings::IniFormat, QSettings::UserScope, "Quenta", "Tessra") {}

QString TSettingsStore::Key(const std::string& Section, const std::string& Name) {
    return QString::fromStdString(Section) + '/' + QString::fromStdString(Name);
}

std::string TSettingsStore::ReadString(const std::string& Section, const std::string& Name,
                                       const std::string& Default) const {
    const QVariant Value = Settings.value(Key(Section, Name));
    if (!Value.isValid()) return Default;
    // An INI line edited by hand with an unquoted comma reads as a list; it is still one string.
    if (Value.typeId() == QMetaType::QStringList) return Value.toStringList().join(',').toStdString();
    if (Value.typeId() == QMetaType::QByteArray) return Value.toByteArray().toStdString();
    return Value.toString().toStdString();
}

int32_t TSettingsStore::ReadInteger(const std::string& Section, const std::string& Name,
                                    int32_t Default) const {
    bool Ok = false;
    const int32_t Value = QString::fromStdString(ReadString(Section, Name, {})).trimmed().toInt(&Ok, 10);
    return Ok ? Value : Default;
}

bool TSettingsStore::ReadBool(const std::string& Section, const std::string& Name, bool Default) const {
    return ReadInteger(Section, Name, Default ? 1 : 0) != 0;
}

void TSettingsStore::WriteString(const std::string& Section, const std::string& Name,
                                 const std::string& Value) {
    // Text that is not UTF-8 (a file name is any bytes) is kept as its bytes.
    const QString Text = QString::fromStdString(Value);
    if (Text.toStdString() == Value)
        Settings.setValue(Key(Section, Name), Text);
    else
        Settings.setValue(Key(Section, Name), QByteArray::fromStdString(Value));
}

void TSettingsStore::WriteInteger(const std::string& Section, const std::string& Name, int32_t Value) {
    WriteString(Section, Name, std::to_string(Value));
}

void TSettingsStore::WriteBool(const std::string& Section, const std::string& Name, bool Value) {
    WriteString(Section, Name, Value ? "1" : "0");
}

void TSettingsStore::EraseSection(const std::string& Section) {
    Settings.remove(QString::fromStdString(Section));
}

bool TSettingsStore::Flush() {
    Settings.sync();
    return Settings.status() == QSettings::NoError;
}
