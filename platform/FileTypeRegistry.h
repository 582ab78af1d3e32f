// Where file types are bound to the program. Keys are paths from the root of the
// file-type store ("\.tvx", "\Tessra.Document\DefaultIcon"); each write sets a key's
// default value, creating the key when missing, and takes effect at once. A write
// that fails throws. The user interface installs the desktop's store; until then,
// and in tests that install none, nothing is written.
#pragma once

#include <string>

class TFileTypeRegistry {
  public:
    virtual ~TFileTypeRegistry() = default;
    virtual void WriteDefaultValue(const std::string& Key, const std::string& Value) = 0;
    // Tells the desktop that the bindings changed.
    virtual void NotifyAssociationsChanged() = 0;
};

TFileTypeRegistry& FileTypeRegistry();
void SetFileTypeRegistry(TFileTypeRegistry* Registry); // null puts the default back
