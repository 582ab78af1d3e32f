// The undo commands. Going back or forth in the history stops a run first; the
// restored pattern's bounding boxes are then drawn tight around its cells.
#include "u_Main.h"

#include "u_Board.h"
#include "u_Undo.h"
#include "u_UndoList.h"

namespace {
void GoThroughHistory(TfrmMain& Window, void (TUndo::*Go)()) {
    Window.SetIsRunning(false);
    (Undo->*Go)();
    Board->RecomputeBounds(true);
}
} // namespace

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
