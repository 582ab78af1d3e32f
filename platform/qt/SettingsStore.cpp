#include "SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStringList>

namespace {
QString SectionOf(const QString& Key) {
    return Key.left(Key.indexOf('/'));
}
} // namespace

TSettingsStore::TSettingsStore() : Settings(QSettings::IniFormat, QSettings::UserScope, "Quenta", "Tessra") {}

QString TSettingsStore::Key(const std::string& Section, const std::string& Name) {
    return QString::fromStdString(Section) + '/' + QString::fromStdString(Name);
}

std::string TSettingsStore::ReadString(const std::string& Section, const std::string& Name,
                                       const std::string& Default) const {
    const QString At = Key(Section, Name);
    const auto Written = Changed.constFind(At);
    QVariant Value;
    if (Written != Changed.constEnd())
        Value = *Written;
    else if (!Erased.contains(SectionOf(At)))
        Value = Settings.value(At);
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
        Changed.insert(Key(Section, Name), Text);
    else
        Changed.insert(Key(Section, Name), QByteArray::fromStdString(Value));
}

void TSettingsStore::WriteInteger(const std::string& Section, const std::string& Name, int32_t Value) {
    WriteString(Section, Name, std::to_string(Value));
}

void TSettingsStore::WriteBool(const std::string& Section, const std::string& Name, bool Value) {
    WriteString(Section, Name, Value ? "1" : "0");
}

void TSettingsStore::EraseSection(const std::string& Section) {
    const QString Name = QString::fromStdString(Section);
    Changed.removeIf([&Name](const auto& Entry) { return SectionOf(Entry.key()) == Name; });
    Erased.insert(Name);
}

bool TSettingsStore::Flush() {
    if (Changed.isEmpty() && Erased.isEmpty()) return true;
    // Qt's writer waits for the lock without end; a lock that another program keeps, or a
    // folder of its name, must not hold up the end of this one.
    const QFileInfo File(Settings.fileName());
    QDir().mkpath(File.absolutePath()); // the lock is made in the file's folder: on a first end, a new one
    QLockFile Lock(File.filePath() + ".lock");
    if (!Lock.tryLock(LockWait)) return false;
    Lock.unlock();
    if (!WriteChanges()) return false;
    Changed.clear();
    Erased.clear();
    return true;
}

bool TSettingsStore::WriteChanges() const {
    // A damaged file is reported as a format error by the writer that merges the changes
    // into it, and the first error is the one kept: whether the file was then written
    // shows in a second writer, over the file that the first one left.
    for (int Pass = 0; Pass < 2; ++Pass) {
        QSettings Writer(Settings.fileName(), QSettings::IniFormat);
        for (const QString& Section : Erased)
            Writer.remove(Section);
        for (auto Each = Changed.constBegin(); Each != Changed.constEnd(); ++Each)
            Writer.setValue(Each.key(), Each.value());
        Writer.sync();
        if (Writer.status() != QSettings::FormatError) return Writer.status() == QSettings::NoError;
    }
    return false;
}
