// A command group of the main window as one table: each command's menu item, caption and
// keys, its copy in the board's popup menu, when it is enabled, and its handler. The menus,
// the popup, the shortcuts, the enabling and the tests read the group's table; a toolbar
// button runs its menu item and is enabled like it.
#pragma once

#include "u_Main.h"

#include <cstdint>
#include <span>

// When a command may be used: always, while a selection is active, while the history has an
// entry to go back to, one to go forth to, or any entry; or never, where it is not offered
// though it keeps its handler.
enum class TEnableGroup : uint8_t { Always, WithSelection, CanUndo, CanRedo, WithHistory, Never };

// A command of the window without arguments as a table's handler.
template <void (TfrmMain::*Command)()> void Handle(TfrmMain& Window) {
    (Window.*Command)();
}

// A table lists each item as {name, caption, keys, handler, section}, followed by its popup
// copy, whether the copy takes the keys and when it is enabled where those are not the
// defaults; the rarer members by name.
struct TCommandItem {
    const char* Name;
    const char* Caption;
    const char* Keys;                // several sequences are parted by "; "; empty for none
    void (*Handler)(TfrmMain&);      // none: the item stays disabled
    uint8_t Section;                 // the menus part sections with a separator
    const char* PopupCopy = nullptr; // the item's copy in the board's popup menu
    bool CopyTakesKeys = false;      // the copy repeats the item's keys
    TEnableGroup Enable = TEnableGroup::Always;
    const char* CopyCaption = nullptr; // the copy's caption where it has one of its own
    bool Hidden = false;               // not shown, though its keys work; a section that
                                       // begins with a hidden item hides its separator too
    bool Checkable = false;            // the item shows a check mark
};

// The commands on the selection and the clipboard (u_MainSelection.cpp).
std::span<const TCommandItem> SelectionCommands();
// New, random fill, open, insert, save and the description (u_MainFile.cpp).
std::span<const TCommandItem> FileCommands();
// Undo, redo and the other commands on the history (u_MainUndo.cpp).
std::span<const TCommandItem> UndoCommands();
// Run once, run continuously and run n cycles (u_MainRun.cpp).
std::span<const TCommandItem> RunCommands();
// The settings dialog and its pages, and the Help menu (u_Main.cpp).
std::span<const TCommandItem> SettingsCommands();
std::span<const TCommandItem> HelpCommands();
// Zooming in and out and the best fit, panning by steps, and centring the view (u_MainView.cpp).
std::span<const TCommandItem> ZoomCommands();
std::span<const TCommandItem> PanCommands();
std::span<const TCommandItem> CentreCommands();
// Moving the pattern to the origin or by a cell (u_MainView.cpp).
std::span<const TCommandItem> MoveCommands();

// The mouse modes, by their numbers (TfrmMain::CursorMode), and the redraw and the grid
// (u_MainMouse.cpp).
inline constexpr TCrsMde EditMode = 0, MarkMode = 1, ZoomMode = 2, PanMode = 3;
std::span<const TCommandItem> ModeCommands();
std::span<const TCommandItem> DrawCommands();
// The count of colours, a submenu that the menus fill, the cells' shape and wrapping at the
// edges (u_MainGame.cpp).
std::span<const TCommandItem> BoardCommands();
