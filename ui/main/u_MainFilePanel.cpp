// The file panel's commands: open and insert from the file list, its popup menu,
// stepping through the listed folder, and the files dragged onto the board from the
// list or dropped on the window from the desktop.
#include "u_Main.h"

#include "FileNames.h"
#include "uKVTools.h"
#include "u_FilePanel.h"
#include "u_InOut.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>

#include <filesystem>

void TfrmMain::CreateFilePanel(QWidget* Parent) {
    FilePanel = new TFilePanel(Parent);
    pnlFileMgr = FilePanel;
    TFileListBox* List = FilePanel->FMFileListBox;
    connect(List, &TFileListBox::DoubleClicked, this, [this] { Guard([this] { FMFileListBoxDblClick(); }); });
    connect(List, &TFileListBox::RightPressed, this,
            [this](QPoint At) { Guard([this, At] { FMFileListBoxMouseDown(At); }); });

    popOpen = PopupMenu("popOpen");
    MenuItem(popOpen, "cmdFMFileOpen", "&Open this pattern", [this] { cmdFMFileOpenClick(); });
    MenuItem(popOpen, "cmdFMFileInsert", "&Insert this pattern", [this] { cmdFMFileInsertClick(); });
    popOpen->addSeparator();
    MenuItem(popOpen, "cmdFMViewInNotepad", "View/Edit in &Notepad", [this] { cmdFMViewInNotepadClick(); });
    CancelItem(popOpen);
}

void TfrmMain::FMFileListBoxDblClick() {
    InOut->OpenLifeFile(FilePanel->FMFileListBox->FileName(), true, true, false);
}

void TfrmMain::FMFileListBoxMouseDown(QPoint At) {
    TFileListBox* List = FilePanel->FMFileListBox;
    if (QListWidgetItem* Item = List->itemAt(At)) List->SetSelectedIndex(List->row(Item));
    if (!List->FileName().empty()) popOpen->popup(List->viewport()->mapToGlobal(At));
}

void TfrmMain::cmdFMFileOpenClick() {
    FMFileListBoxDblClick();
}

void TfrmMain::cmdFMFileInsertClick() {
    InsertFile(FilePanel->FMFileListBox->FileName());
}

void TfrmMain::cmdFMViewInNotepadClick() {
    RunProgram("notepad.exe", FilePanel->FMFileListBox->FileName(), "", 5);
}

void TfrmMain::cmdFileOpenNextClick() {
    StepFileList(1);
}

void TfrmMain::cmdFileOpenPrevClick() {
    StepFileList(-1);
}

// Every open as a new board selects its file in the list, so this steps through the
// folder of the last file opened.
void TfrmMain::StepFileList(int Step) {
    TFileListBox* List = FilePanel->FMFileListBox;
    const int Index = List->SelectedIndex();
    if (Index < 0 || Index + Step < 0 || Index + Step >= List->count()) return;
    List->SetSelectedIndex(Index + Step);
    FMFileListBoxDblClick();
}

// A file saved into the listed folder shows in the list at once.
void TfrmMain::RefreshFileList(const std::string& Saved) {
    if (std::filesystem::path(AbsoluteFileName(Saved)).parent_path() == FilePanel->Directory())
        FilePanel->FMFileListBox->Refresh();
}

void TfrmMain::WMDropFiles(const std::vector<std::string>& Names) {
    for (const std::string& Name : Names)
        InOut->OpenLifeFile(Name, !CtrlDown(), true, false);
}

// Only a file of the file list may be dragged onto the board.
bool TfrmMain::pbBoardDragOver(const QDropEvent& Event) const {
    const QPoint At = pbBoard->mapFrom(this, Event.position().toPoint());
    return Event.mimeData()->hasFormat(FileListDragFormat) && pbBoard->rect().contains(At);
}

void TfrmMain::pbBoardDragDrop(const std::string& Name) {
    InOut->OpenLifeFile(Name, !CtrlDown(), true, false);
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* Event) {
    if (Event->mimeData()->hasUrls() || Event->mimeData()->hasFormat(FileListDragFormat))
        Event->acceptProposedAction();
}

void TfrmMain::dragMoveEvent(QDragMoveEvent* Event) {
    if (Event->mimeData()->hasUrls() || pbBoardDragOver(*Event))
        Event->acceptProposedAction();
    else
        Event->ignore();
}

// The files are opened once the drop is over, as the desktop's drag waits for its end.
void TfrmMain::dropEvent(QDropEvent* Event) {
    const QMimeData* Data = Event->mimeData();
    std::function<void()> Command;
    if (Data->hasFormat(FileListDragFormat)) {
        if (!pbBoardDragOver(*Event)) return;
        const std::string Name = Data->data(FileListDragFormat).toStdString();
        Command = [this, Name] { pbBoardDragDrop(Name); };
    } else if (Data->hasUrls()) {
        std::vector<std::string> Names;
        // A file of the desktop by its path, the bytes that the address escapes; anything
        // else by its address, which no file has.
        for (const QUrl& Url : Data->urls())
            Names.push_back(
                Url.isLocalFile()
                    ? QByteArray::fromPercentEncoding(Url.path(QUrl::FullyEncoded).toLatin1()).toStdString()
                    : ToFileName(Url.toString()));
        Command = [this, Names] { WMDropFiles(Names); };
    } else {
        return;
    }
    Event->setDropAction(Qt::CopyAction);
    Event->accept();
    PostCommand(Command);
}
