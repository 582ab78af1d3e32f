// The one table of the main window's keyboard shortcuts, which act when the key
// goes down. The keys that act when released or typed are TfrmMain::FormKeyUp's
// and TfrmMain::FormKeyPress's.
#pragma once

#include <initializer_list>
#include <span>

struct TShortcut {
    const char* Keys;                         // several sequences are parted by "; "
    std::initializer_list<const char*> Items; // an item and its popup copies, by name
};
std::span<const TShortcut> ShortcutTable();
