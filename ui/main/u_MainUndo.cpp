// The undo commands. Going back or forth in the history stops a run first; the
// restored pattern's bounding boxes are then drawn tight around its cells.
#include "u_Main.h"

#include "u_Board.h"
#include "u_MainCommands.h"
#include "u_Undo.h"
#include "u_UndoList.h"

namespace {
constexpr TEnableGroup CanUndo = TEnableGroup::CanUndo, CanRedo = TEnableGroup::CanRedo,
                       WithHistory = TEnableGroup::WithHistory;
constexpr TCommandItem Commands[] = {
    {"cmdUndo", "&Undo last action", "Ctrl+Z", Handle<&TfrmMain::cmdUndoClick>, 0, "cmdUndo1", true, CanUndo},
    {"cmdRedo", "Redo", "Ctrl+Y", Handle<&TfrmMain::cmdRedoClick>, 0, nullptr, false, CanRedo},
    {"cmdUndoToCycle", "Undo to cycle n", "Shift+Ctrl+Z", Handle<&TfrmMain::cmdUndoToCycleClick>, 0,
     "cmdUndoToCycle1", true, WithHistory},
    {"cmdUndoAllCycles", "Undo all cycles", "", Handle<&TfrmMain::cmdUndoAllCyclesClick>, 0, nullptr, false,
     CanUndo},
    {"cmdUndoAddManually", "&Add to undo", "Ctrl+U", Handle<&TfrmMain::cmdUndoAddManuallyClick>, 0,
     "cmdUndoAddManually1", true},
    {"cmdUndoClearList", "&Clear Undo list", "", Handle<&TfrmMain::cmdUndoClearListClick>, 0},
};

void GoThroughHistory(TfrmMain& Window, void (TUndo::*Go)()) {
    Window.SetIsRunning(false);
    (Undo->*Go)();
    Board->RecomputeBounds(true);
}
} // namespace

std::span<const TCommandItem> UndoCommands() {
    return Commands;
}

void TfrmMain::cmdUndoClick() {
    GoThroughHistory(*this, &TUndo::Undo);
}

void TfrmMain::cmdRedoClick() {
    GoThroughHistory(*this, &TUndo::Redo);
}

void TfrmMain::cmdUndoAllCyclesClick() {
    GoThroughHistory(*this, &TUndo::UndoAll);
}

// The list dialog decides for itself what a chosen snapshot does to a run.
void TfrmMain::cmdUndoToCycleClick() {
    if (frmUndo) frmUndo->Execute();
}

// A run goes on; the history decides whether the snapshot is kept.
void TfrmMain::cmdUndoAddManuallyClick() {
    Undo->Snapshot(ueMANU);
}

void TfrmMain::cmdUndoClearListClick() {
    SetIsRunning(false);
    Undo->Clear();
    UpdateSttBar(true);
}
