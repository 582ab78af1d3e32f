// Where file types are bound to the program. A binding that fails throws. The user
// interface installs the desktop's file types; until then, and in tests that install
// none, nothing is written.
#pragma once

#include <string>

class TFileTypeRegistry {
  public:
    virtual ~TFileTypeRegistry() = default;
    // Makes the files whose names end in Ext (".tvx", any letter case) of the type
    // TypeName, opened by the program whose file is Program.
    virtual void BindExtension(const std::string& Ext, const std::string& TypeName,
                               const std::string& Program) = 0;
    // Tells the desktop that the bindings changed.
    virtual void NotifyAssociationsChanged() = 0;
};

TFileTypeRegistry& FileTypeRegistry();
void SetFileTypeRegistry(TFileTypeRegistry* Registry); // null puts the default back
