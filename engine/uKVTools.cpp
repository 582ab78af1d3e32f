/*
 * Asks the shared keyboard state for the modifier keys and hands file type bindings to the
 * registry.
 */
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
    TFileTypeRegistry& Registry = FileTypeRegistry();
    // Both "tvx" and ".tvx" are bound as ".tvx".
    Registry.BindExtension(Ext[0] == '.' ? Ext : "." + Ext, TypeName, ExePath);
    Registry.NotifyAssociationsChanged();
}
