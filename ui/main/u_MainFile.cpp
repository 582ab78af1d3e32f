// The file commands: a new or random board, open, insert, save and save as, open
// from the clipboard, the recent files in the File menu, and the description hint.
#include "u_Main.h"

#include "FileNames.h"
#include "MessageBox.h"
#include "u_Board.h"
#include "u_Description.h"
#include "u_FileDialogs.h"
#include "u_FilePanel.h"
#include "u_InOut.h"
#include "u_MainCommands.h"
#include "u_MainGlobals.h"
#include "u_Selection.h"
#include "u_Undo.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {
// Inserting from the library is not offered: the item is hidden and has no command.
constexpr TCommandItem Commands[] = {
    {"cmdNew", "&New empty", "Ctrl+N", Handle<&TfrmMain::cmdNewClick>, 0},
    {"cmdRandom", "&Random fill", "Ctrl+R", Handle<&TfrmMain::cmdRandomClick>, 0},
    {"cmdFileOpen", "&Open pattern...", "Ctrl+O", Handle<&TfrmMain::cmdFileOpenClick>, 1},
    {"cmdFileOpenNext", "Open next &pattern  (>)", "", Handle<&TfrmMain::cmdFileOpenNextClick>, 1},
    {"cmdFileOpenPrev", "Open previous pa&ttern  (<)", "", Handle<&TfrmMain::cmdFileOpenPrevClick>, 1},
    {"cmdClipboardOpen", "Open from clipboard", "Shift+Ctrl+V", Handle<&TfrmMain::cmdClipboardOpenClick>, 1},
    {"cmdFileInsert", "&Insert from file...", "Ctrl+I", Handle<&TfrmMain::cmdFileInsertClick>, 1},
    {.Name = "cmdLibraryInsert",
     .Caption = "Insert from &library",
     .Keys = "Ctrl+L",
     .Handler = nullptr,
     .Section = 1,
     .Hidden = true},
    {"cmdSave", "&Save", "Ctrl+S", Handle<&TfrmMain::cmdSaveClick>, 2},
    {"cmdSaveAs", "Save &as...", "Shift+Ctrl+S", Handle<&TfrmMain::cmdSaveAsClick>, 2},
    {"cmdPatternDescription", "Pattern &description", "Ctrl+D", Handle<&TfrmMain::cmdPatternDescriptionClick>,
     3, "cmdPatternDescription1", true},
};

constexpr char SaveFilter[] =
    "Optimal format (RLE/Life1.05/TVX)|*.lif;*.tvx|RLE format|*.lif|LIFE105 format|*.lif|"
    "TVX format|*.tvx|LIFE106 format|*.lif";
// The save type of each entry of the save dialog's filter, in its order.
constexpr uint8_t SaveTypes[] = {0, 1, 3, 5, 4};

// Up to and including the last separator; empty without one.
std::string FolderOf(const std::string& Name) {
    return Name.substr(0, Name.find_last_of('/') + 1);
}

// Save writes under the current name only when it names a file that a writer can
// write: "Clipboard" names none, and a ProLife file could not be read back once a
// text format had replaced it.
bool SavesUnderItsName(const std::string& Name) {
    std::string Ext = FileExtension(Name);
    std::transform(Ext.begin(), Ext.end(), Ext.begin(), [](unsigned char C) { return std::tolower(C); });
    return Name != "Noname.tvx" && Name != "Clipboard" && Ext != ".plf";
}

// The file dialog asked before replacing the name chosen, and Save writes its own file;
// a save type that forces another extension asks before it replaces a file under that
// other name.
bool MayWriteUnder(const std::string& Chosen, uint8_t FileType) {
    const std::string Written = InOut->SavedFileName(Chosen, FileType);
    std::error_code Ignored;
    if (Written == Chosen || !std::filesystem::exists(Written, Ignored)) return true;
    return ShowMessageBox(Written + " already exists.\nDo you want to replace it?", "Tessra",
                          TMsgIcon::Question, TMsgButtons::YesNo) == TMsgResult::Yes;
}

// The folder a file dialog starts in: the last folder, or the user's home folder when
// there is none (Open from clipboard) or, for saving, when it cannot be written to.
QString DialogFolder(const std::string& Last, bool Saving) {
    const QString Folder = FromFileName(Last);
    if (Folder.isEmpty() || (Saving && !QFileInfo(Folder).isWritable())) return QDir::homePath();
    return Folder;
}

// Points the dialog at Folder, making it there when first asked for (made without a
// folder, it would read the current one first); true when it was made.
bool PointFileDialog(QFileDialog*& Dialog, QWidget* Owner, const char* Name, const QString& Folder) {
    if (Dialog) {
        Dialog->setDirectory(Folder);
        return false;
    }
    Dialog = new QFileDialog(Owner, QString(), Folder);
    Dialog->setObjectName(Name);
    return true;
}

// "&1 name" for the first nine entries; an "&" of the name is shown as it is.
QString RecentCaption(size_t Index, const std::string& Name) {
    const QString Shown = FromFileName(Name).replace('&', "&&");
    return (Index < 9 ? QString("&%1 ") : QString("%1 ")).arg(Index + 1) + Shown;
}
} // namespace

std::span<const TCommandItem> FileCommands() {
    return Commands;
}

void TfrmMain::CreateFileCommands() {
    mnuFile = NamedMenu("mnuFile");
    btnPatternDescription = NamedItem("btnPatternDescription");
    // The recent files go before the separator of Exit, after one of their own, or into
    // the submenu "Reopen" when the list may be long.
    QAction* Exit = NamedItem("sepFileExit");
    sepMRUFileList = new QAction(mnuFile);
    sepMRUFileList->setObjectName("sepMRUFileList");
    sepMRUFileList->setSeparator(true);
    mnuFile->insertAction(Exit, sepMRUFileList);
    mnuReopen = new QMenu("Reopen", mnuFile);
    mnuReopen->setObjectName("mnuReopen");
    mnuReopen->menuAction()->setObjectName("mnuReopen");
    mnuFile->insertMenu(Exit, mnuReopen);
    MRUFileList.OnChange = [this] { MRUFileListChange(); };
    MRUFileListChange();
}

void TfrmMain::SetOpenFilter(const std::string& Filter) {
    OpenFilter = Filter;
    if (dlgOpen) dlgOpen->setNameFilters(NameFilters(FilterEntries(Filter)));
    FilePanel->SetFilter(Filter);
}

void TfrmMain::cmdNewClick() {
    Undo->Snapshot(ueNEW);
    if (!Board->Clear(ConfirmNew)) return;
    if (Undo->ResetOnNew) Undo->Clear();
    Board->Redraw(rfView);
}

void TfrmMain::cmdRandomClick() {
    if (Selection->Active)
        Selection->RandomFill(NewRndFills);
    else
        Board->RandomFill(NewRndFills);
}

bool TfrmMain::ChooseOpenFile(std::string& Name) {
    if (PointFileDialog(dlgOpen, this, "dlgOpen", DialogFolder(LastDir(), false))) {
        dlgOpen->setNameFilters(NameFilters(FilterEntries(OpenFilter)));
        dlgOpen->setFileMode(QFileDialog::ExistingFile);
        dlgOpen->setDefaultSuffix("tsq");
    }
    TFileChoice Choice;
    if (!ExecuteFileDialog(*dlgOpen, Choice)) return false;
    Name = Choice.FileName;
    return true;
}

void TfrmMain::cmdFileOpenClick() {
    std::string Name;
    if (ChooseOpenFile(Name)) InOut->OpenLifeFile(Name, true, true, false);
}

void TfrmMain::cmdFileInsertClick() {
    std::string Name;
    if (ChooseOpenFile(Name)) InsertFile(Name);
}

void TfrmMain::InsertFile(const std::string& Name) {
    if (!SelReplace) Selection->Drop();
    InOut->OpenLifeFile(Name, false, true, false);
}

void TfrmMain::cmdClipboardOpenClick() {
    InOut->OpenFromClipboard();
}

// The writer may force another extension on the copy: the window keeps its name.
void TfrmMain::cmdSaveClick() {
    if (!SavesUnderItsName(FileName())) {
        cmdSaveAsClick();
        return;
    }
    std::string Name = FileName();
    if (!MayWriteUnder(Name, 0)) return;
    InOut->SaveFile(Name, 0);
    PatternModified = false;
    ShowFormCaption();
    RefreshFileList(Name);
}

void TfrmMain::cmdSaveAsClick() {
    SetIsRunning(false);
    if (PointFileDialog(dlgSave, this, "dlgSave", DialogFolder(LastDir(), true))) {
        dlgSave->setAcceptMode(QFileDialog::AcceptSave);
        dlgSave->setNameFilters(NameFilters(FilterEntries(SaveFilter)));
        dlgSave->setDefaultSuffix("l");
    }
    TFileChoice Choice;
    if (!ExecuteFileDialog(*dlgSave, Choice)) return;
    std::string Name = Choice.FileName;
    const uint8_t Type = SaveTypes[std::clamp(Choice.FilterIndex, 1, 5) - 1];
    if (!MayWriteUnder(Name, Type)) return;
    InOut->SaveFile(Name, Type);
    SetFileName(Name, false);
    SetLastDir(FolderOf(Name));
    PatternModified = false;
    ShowFormCaption();
    RefreshFileList(Name);
}

void TfrmMain::cmdPatternDescriptionClick() {
    if (frmDescription) frmDescription->exec();
}

void TfrmMain::MRUFileListMRUItemClick(const std::string& FileName) {
    InOut->OpenLifeFile(FileName, true, true, false);
}

void TfrmMain::MRUFileListChange() {
    for (QAction* Item : MRUMenuItems) {
        mnuFile->removeAction(Item);
        mnuReopen->removeAction(Item);
        Item->setObjectName("");
        // The chosen entry's own signal may still be on the stack.
        Item->deleteLater();
    }
    MRUMenuItems.clear();
    const std::vector<std::string>& Names = MRUFileList.Items();
    const bool Submenu = NumMRUFiles > 15;
    sepMRUFileList->setVisible(!Names.empty());
    mnuReopen->menuAction()->setVisible(Submenu && !Names.empty());
    QAction* Exit = NamedItem("sepFileExit");
    for (size_t I = 0; I < Names.size(); ++I) {
        auto* Item = new QAction(RecentCaption(I, Names[I]), this);
        Item->setObjectName(QString("MRUFileList%1").arg(I));
        const std::string Name = Names[I];
        connect(Item, &QAction::triggered, this, [this, Name] {
            Guard([&] {
                MRUFileList.Remove(Name);
                MRUFileListMRUItemClick(Name);
            });
        });
        if (Submenu)
            mnuReopen->addAction(Item);
        else
            mnuFile->insertAction(Exit, Item);
        MRUMenuItems.push_back(Item);
    }
}

void TfrmMain::ShowDescriptionHint() {
    std::string Lines;
    for (const std::string& Line : DescriptionLines)
        Lines += Line + "\n";
    btnPatternDescription->setToolTip(
        QString::fromStdString("Pattern description:\n" + (Lines.empty() ? std::string("none") : Lines)));
}
