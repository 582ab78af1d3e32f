// The program's settings: sections of named values in the per-user INI file
// Quenta/Tessra.ini under the configuration folder. Every value is kept as a
// string; integers, booleans and colours as decimal numbers.  A string that is not UTF-8,
// such as a file name of other bytes, is kept as Qt's byte array.
#pragma once

#include <QSet>
#include <QSettings>
#include <QVariantMap>

#include <cstdint>
#include <string>

class TSettingsStore {
  public:
    TSettingsStore();

    // A missing value gives Default; so does text that is not a decimal integer.
    std::string ReadString(const std::string& Section, const std::string& Name,
                           const std::string& Default) const;
    int32_t ReadInteger(const std::string& Section, const std::string& Name, int32_t Default) const;
    // Any integer but 0 is true.
    bool ReadBool(const std::string& Section, const std::string& Name, bool Default) const;

    // Held here, read back at once, and written to the file by Flush.
    void WriteString(const std::string& Section, const std::string& Name, const std::string& Value);
    void WriteInteger(const std::string& Section, const std::string& Name, int32_t Value);
    void WriteBool(const std::string& Section, const std::string& Name, bool Value); // "1" or "0"
    void EraseSection(const std::string& Section); // every value of the section

    // Writes the file; false when it could not be written, or when the file's lock was not
    // had in a short time: the changes are then kept for the next Flush.
    bool Flush();
    std::string FileName() const { return Settings.fileName().toStdString(); }

    // How long Flush waits for another writer's lock, in milliseconds.
    static constexpr int LockWait = 1000;

  private:
    // Only read: the changes go to the file from a writer of their own in Flush, so that
    // nothing is left for this one to write, without a bound on the wait, when it is destroyed.
    mutable QSettings Settings;
    QVariantMap Changed;  // by key, the values written since the last Flush
    QSet<QString> Erased; // the sections erased since then, before Changed is applied

    static QString Key(const std::string& Section, const std::string& Name);
    bool WriteChanges() const;
};
