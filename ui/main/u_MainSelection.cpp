// The commands on the selection and the clipboard, their table, and the service that
// enables them while a selection is active.
#include "u_Main.h"

#include "u_Board.h"
#include "u_InOut.h"
#include "u_MainCommands.h"
#include "u_Selection.h"

#include <QAction>

namespace {
constexpr TEnableGroup Always = TEnableGroup::Always, WithSelection = TEnableGroup::WithSelection;
// Paste and Select all work without a selection. The rotations' popup copies leave Tab to the
// popup menu.
constexpr TCommandItem Commands[] = {
    // name, caption, keys, popup copy, the copy takes the keys, enabled, handler, section
    {"cmdClipbrdCut", "Cu&t", "Ctrl+X", nullptr, false, WithSelection, &TfrmMain::cmdClipbrdCutClick, 0},
    {"cmdClipbrdCopy", "&Copy", "Ctrl+C", nullptr, false, WithSelection, &TfrmMain::cmdClipbrdCopyClick, 0},
    {"cmdClipbrdPaste", "&Paste", "Ctrl+V", nullptr, false, Always, &TfrmMain::cmdClipbrdPasteClick, 0},
    {"cmdSelectAll", "Select &all", "Ctrl+A", nullptr, false, Always, &TfrmMain::cmdSelectAllClick, 1},
    {"cmdSelClear", "&Clear selection", "Del", "cmdSelectionClear1", true, WithSelection,
     &TfrmMain::cmdSelClearClick, 2},
    {"cmdSelOutsideClear", "Clear outside selection", "Shift+Del", "cmdSelOutsideClear1", true, WithSelection,
     &TfrmMain::cmdSelOutsideClearClick, 2},
    {"cmdSelFill", "&Fill selection", "Ins", "cmdSelectionFill1", true, WithSelection,
     &TfrmMain::cmdSelFillClick, 2},
    {"cmdSelRect", "&Rectangle around selection", "", nullptr, false, WithSelection,
     &TfrmMain::cmdSelRectClick, 2},
    {"cmdSelInvert", "&Invert selection", "I", nullptr, false, WithSelection, &TfrmMain::cmdSelInvertClick,
     2},
    {"cmdSelMirrorH", "Mirror &horizontally", "X", "cmdSelMirrorH1", true, WithSelection,
     &TfrmMain::cmdSelMirrorHClick, 3},
    {"cmdSelMirrorV", "Mirror &vertically", "Y", "cmdSelMirrorV1", true, WithSelection,
     &TfrmMain::cmdSelMirrorVClick, 3},
    {"cmdSelRotate90", "Rotate 90°", "Tab", "cmdSelRotate901", false, WithSelection,
     &TfrmMain::cmdSelRotate90Click, 3},
    {"cmdSelRotate270", "Rotate 270° (-90°)", "Shift+Tab", "cmdSelRotate2701", false, WithSelection,
     &TfrmMain::cmdSelRotate270Click, 3},
};
} // namespace

std::span<const TCommandItem> SelectionCommands() {
    return Commands;
}

void TfrmMain::UpdateSelectionCommands() {
    // Until the engine objects exist there is no selection.
    const bool Active = Selection && Selection->Active;
    for (const TCommandItem& C : Commands)
        if (C.Enable == WithSelection)
            for (const char* Name : {C.Name, C.PopupCopy})
                if (Name) NamedItem(Name)->setEnabled(Active);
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
