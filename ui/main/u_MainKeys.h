// The main window's keyboard shortcuts, which act when the key goes down, gathered from the
// tables of the command groups, the speeds, the games and the bars. The keys that act when
// released or typed are TfrmMain::FormKeyUp's and TfrmMain::FormKeyPress's.
#pragma once

#include <vector>

struct TShortcut {
    const char* Keys;               // several sequences are parted by "; "
    std::vector<const char*> Items; // an item and its popup copies, by name
};
std::vector<TShortcut> ShortcutTable();
