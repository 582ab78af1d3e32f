// Small tools: integer-to-boolean conversions, the sign of a number, the modifier
// keys and the binding of a file extension to the program.
#pragma once

#include <cstdint>
#include <string>

inline bool IntToBool(int32_t Value) {
    return Value != 0;
}
inline bool ByteToBool(uint8_t Value) {
    return Value != 0;
}
// -1 for a negative Value, else 1 (0 counts as positive).
inline int32_t Sign(int32_t Value) {
    return Value < 0 ? -1 : 1;
}

bool CtrlDown();
bool ShiftDown();
bool AltDown();

// Binds Ext (a "." is put in front when missing) to TypeName, opened by the program at
// ExePath, and tells the desktop. An empty Ext does nothing. A failed write reaches the
// caller, and the desktop is then not told.
void RegisterFileType(const std::string& Ext, const std::string& TypeName, const std::string& ExePath);
