// The program's settings: sections of named values in the per-user INI file
// Quenta/Tessra.ini under the configuration folder. Every value is kept as a
// string; integers, booleans and colours as decimal numbers.  A string that is not UTF-8,
// such as a file name of other bytes, is kept as Qt's byte array.
#pragma once

#include <QSettings>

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

    void WriteString(const std::string& Section, const std::string& Name, const std::string& Value);
    void WriteInteger(const std::string& Section, const std::string& Name, int32_t Value);
    void WriteBool(const std::string& Section, const std::string& Name, bool Value); // "1" or "0"
    void EraseSection(const std::string& Section); // every value of the section

    // Writes the file; false when it could not be written.
    bool Flush();
    std::string FileName() const { return Settings.fileName().toStdString(); }

  private:
    mutable QSettings Settings;

    static QString Key(const std::string& Section, const std::string& Name);
};
