// The commands on the selection and the clipboard, their table, and the service that
// enables them while a selection is active.
#include "u_Main.h"

#include "u_Board.h"
#include "u_InOut.h"
#include "u_MainCommands.h"
#include "u_Selection.h"

#include <QAction>

namespace {
constexpr TEnableGroup WithSelection = TEnableGroup::WithSelection;
// Paste and Select all work without a selection; the rotations' popup copies have no keys.
constexpr TCommandItem Commands[] = {
    {"cmdClipbrdCut", "Cu&t", "Ctrl+X", Handle<&TfrmMain::cmdClipbrdCutClick>, 0, nullptr, false,
     WithSelection},
    {"cmdClipbrdCopy", "&Copy", "Ctrl+C", Handle<&TfrmMain::cmdClipbrdCopyClick>, 0, nullptr, false,
     WithSelection},
    {"cmdClipbrdPaste", "&Paste", "Ctrl+V", Handle<&TfrmMain::cmdClipbrdPasteClick>, 0},
    {"cmdSelectAll", "Select &all", "Ctrl+A", Handle<&TfrmMain::cmdSelectAllClick>, 1},
    {"cmdSelClear", "&Clear selection", "Del", Handle<&TfrmMain::cmdSelClearClick>, 2, "cmdSelectionClear1",
     true, WithSelection},
    {"cmdSelOutsideClear", "Clear outside selection", "Shift+Del", Handle<&TfrmMain::cmdSelOutsideClearClick>,
     2, "cmdSelOutsideClear1", true, WithSelection},
    {"cmdSelFill", "&Fill selection", "Ins", Handle<&TfrmMain::cmdSelFillClick>, 2, "cmdSelectionFill1", true,
     WithSelection},
    {"cmdSelRect", "&Rectangle around selection", "", Handle<&TfrmMain::cmdSelRectClick>, 2, nullptr, false,
     WithSelection},
    {"cmdSelInvert", "&Invert selection", "I", Handle<&TfrmMain::cmdSelInvertClick>, 2, nullptr, false,
     WithSelection},
    {"cmdSelMirrorH", "Mirror &horizontally", "X", Handle<&TfrmMain::cmdSelMirrorHClick>, 3, "cmdSelMirrorH1",
     true, WithSelection},
    {"cmdSelMirrorV", "Mirror &vertically", "Y", Handle<&TfrmMain::cmdSelMirrorVClick>, 3, "cmdSelMirrorV1",
     true, WithSelection},
    {"cmdSelRotate90", "Rotate 90°", "Tab", Handle<&TfrmMain::cmdSelRotate90Click>, 3, "cmdSelRotate901",
     false, WithSelection},
    {"cmdSelRotate270", "Rotate 270° (-90°)", "Shift+Tab", Handle<&TfrmMain::cmdSelRotate270Click>, 3,
     "cmdSelRotate2701", false, WithSelection},
};
} // namespace

std::span<const TCommandItem> SelectionCommands() {
    return Commands;
}

void TfrmMain::UpdateSelectionCommands() {
    // Until the engine objects exist there is no selection.
    EnableItems(Commands, WithSelection, Selection && Selection->Active);
}

// The floating cells were lifted out of the lattice: discarding them deletes them.
void TfrmMain::cmdSelClearClick() {
    Selection->ClearCells();
    Selection->SetActive(false);
    PlaySoundRes("SND_DELETE");
}

void TfrmMain::cmdSelOutsideClearClick() {
    Selection->HideFrame();
    Board->CropTo(Selection->Rect);
    Selection->ShowFrame();
    UpdateSttBar(true);
}

void TfrmMain::cmdSelFillClick() {
    Selection->Fill();
}

void TfrmMain::cmdSelRectClick() {
    Selection->AddBorder();
}

void TfrmMain::cmdSelInvertClick() {
    Selection->Invert();
}

// Floating cells go back into the lattice first and are lifted again with the rest.
void TfrmMain::cmdSelectAllClick() {
    Selection->SetActive(false);
    const TRect R = Board->PatternRect();
    if (R.Right < R.Left) return; // an empty board
    Selection->SetRect(R);
    Selection->Lift();
}

void TfrmMain::cmdSelMirrorHClick() {
    Selection->MirrorH();
}

void TfrmMain::cmdSelMirrorVClick() {
    Selection->MirrorV();
}

void TfrmMain::cmdSelRotate90Click() {
    Selection->Rotate(0);
}

void TfrmMain::cmdSelRotate270Click() {
    Selection->Rotate(2);
}

void TfrmMain::cmdClipbrdCopyClick() {
    if (InOut->PutRectOnClipboard(Selection->Rect)) PlaySoundRes("SND_BLIP02");
    UpdateSttBar(true);
}

void TfrmMain::cmdClipbrdCutClick() {
    if (InOut->PutRectOnClipboard(Selection->Rect)) {
        PlaySoundRes("SND_DELETE");
        Selection->ClearCells();
        Selection->SetActive(false);
    }
    UpdateSttBar(true);
}

void TfrmMain::cmdClipbrdPasteClick() {
    if (!SelReplace) Selection->Drop();
    if (InOut->GetFromClipboard()) PlaySoundRes("SND_DROP");
    UpdateSttBar(true);
}
