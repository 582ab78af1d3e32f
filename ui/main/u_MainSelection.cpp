// The commands on the selection and the clipboard, and the service that enables
// them while a selection is active.
#include "u_Main.h"

#include "u_Board.h"
#include "u_InOut.h"
#include "u_Selection.h"

#include <QAction>

namespace {
// The commands whose items act on the selection; Paste and Select all work without one.
struct TSelCommand {
    std::initializer_list<const char*> Items; // the menu item and its popup copy
    void (TfrmMain::*Handler)();
};
const TSelCommand SelCommands[] = {
    {{"cmdSelClear", "cmdSelectionClear1"}, &TfrmMain::cmdSelClearClick},
    {{"cmdSelOutsideClear", "cmdSelOutsideClear1"}, &TfrmMain::cmdSelOutsideClearClick},
    {{"cmdSelFill", "cmdSelectionFill1"}, &TfrmMain::cmdSelFillClick},
    {{"cmdSelRect"}, &TfrmMain::cmdSelRectClick},
    {{"cmdSelInvert"}, &TfrmMain::cmdSelInvertClick},
    {{"cmdSelMirrorH", "cmdSelMirrorH1"}, &TfrmMain::cmdSelMirrorHClick},
    {{"cmdSelMirrorV", "cmdSelMirrorV1"}, &TfrmMain::cmdSelMirrorVClick},
    {{"cmdSelRotate90", "cmdSelRotate901"}, &TfrmMain::cmdSelRotate90Click},
    {{"cmdSelRotate270", "cmdSelRotate2701"}, &TfrmMain::cmdSelRotate270Click},
    {{"cmdClipbrdCopy"}, &TfrmMain::cmdClipbrdCopyClick},
    {{"cmdClipbrdCut"}, &TfrmMain::cmdClipbrdCutClick},
};
} // namespace

void TfrmMain::CreateSelectionCommands() {
    for (const TSelCommand& C : SelCommands)
        for (const char* Name : C.Items)
            Command(Name, [this, Handler = C.Handler] { (this->*Handler)(); });
    Command("cmdClipbrdPaste", [this] { cmdClipbrdPasteClick(); });
    Command("cmdSelectAll", [this] { cmdSelectAllClick(); });
    UpdateSelectionCommands();
}

void TfrmMain::UpdateSelectionCommands() {
    // Until the engine objects exist there is no selection.
    EnableCommands({"cmdClipbrdCut",       "cmdClipbrdCopy",    "cmdSelClear",
                    "cmdSelOutsideClear",  "cmdSelFill",        "cmdSelRect",
                    "cmdSelInvert",        "cmdSelMirrorH",     "cmdSelMirrorV",
                    "cmdSelRotate90",      "cmdSelRotate270",   "cmdSelectionClear1",
                    "cmdSelOutsideClear1", "cmdSelectionFill1", "cmdSelMirrorH1",
                    "cmdSelMirrorV1",      "cmdSelRotate901",   "cmdSelRotate2701",
                    "btnSelectionClear",   "btnSelectionFill",  "btnSelectionRectangle",
                    "btnSelectionInvert",  "btnSelMirrorH",     "btnSelMirrorV",
                    "btnSelRotate90",      "btnSelRotate270"},
                   Selection && Selection->Active);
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
