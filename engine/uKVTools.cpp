#include "uKVTools.h"

#include "FileTypeRegistry.h"
#include "KeyboardState.h"

bool CtrlDown() {
    return KeyboardState().IsDown(TModifierKey::Ctrl);
}
bool ShiftDown() {
    return KeyboardState().IsDown(TModifierKey::Shift);
}
bool AltDown() {
    return KeyboardState().IsDown(TModifierKey::Alt);
}

void RegisterFileType(const std::string& Ext, const std::string& TypeName, const std::string& ExePath) {
    if (Ext.empty()) return;
    const std::string Key = Ext[0] == '.' ? Ext : "." + Ext;
    TFileTypeRegistry& Registry = FileTypeRegistry();
    Registry.WriteDefaultValue("\\" + Key, TypeName);
    Registry.WriteDefaultValue("\\" + TypeName + "\\Shell\\Open\\Command", "\"" + ExePath + "\" \"%1\"");
    Registry.WriteDefaultValue("\\" + TypeName + "\\DefaultIcon", ExePath + ",0");
    Registry.NotifyAssociationsChanged();
}
