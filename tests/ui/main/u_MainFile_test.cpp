// The file commands: new and random boards, open, insert, save and save as with
// every type, open from the clipboard, the recent files in the File menu, files
// dropped on the window, and the description hint.
#include "FileFixture.h"

#include "Clipboard.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <filesystem>

namespace {
using TNames = std::vector<std::string>;
// Each entry is x, y and state. Being a set, it compares equal to Shape() whatever order the cells
// were read in.
const std::set<std::tuple<int, int, int>> Glider{{1, 0, 1}, {2, 1, 1}, {0, 2, 1}, {1, 2, 1}, {2, 2, 1}};
} // namespace

TEST_F(FileTest, NewAsksOnlyWhenConfirmNewIsOnAndThePatternIsModified) {
    // Asked is whether a message box must appear, Cleared whether the board must end up empty
    // under the default name. Answers is empty where no question is expected.
    struct TCase {
        const char* What;
        bool ConfirmNew, Modified;
        std::deque<TMsgResult> Answers;
        bool Asked, Cleared;
    };
    const TCase Cases[] = {
        {"no confirmation", false, true, {}, false, true},
        {"confirmed", true, true, {TMsgResult::Yes}, true, true},
        {"refused", true, true, {TMsgResult::No}, true, false},
        {"nothing to lose", true, false, {}, false, true},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        Board->Clear(false);
        Undo->Clear();
        PlaceGlider();
        Main->SetFileName(Write("glider.lif"), false);
        // Set after the pattern and the name are in place, so the command sees the value of the
        // case and not what the set-up left behind.
        PatternModified = Case.Modified;
        Window->ConfirmNew = Case.ConfirmNew;
        Boxes.Shown.clear();
        Boxes.Answers = Case.Answers;
        Trigger("cmdNew");
        EXPECT_EQ(Boxes.Shown.size(), Case.Asked ? 1u : 0u);
        EXPECT_EQ(Board->Population, Case.Cleared ? 0 : 5);
        EXPECT_EQ(Main->FileName() == "Noname.tvx", Case.Cleared);
        // The NEW snapshot comes before the question; a cleared board resets the history.
        EXPECT_EQ(Undo->Count(), Case.Cleared ? 0 : 1);
    }
    // The last case left the history empty, so the one entry counted here is the snapshot of this
    // New, kept because the reset is off.
    Undo->ResetOnNew = false;
    PlaceGlider();
    Trigger("cmdNew");
    EXPECT_EQ(Undo->Count(), 1);
}

TEST_F(FileTest, RandomFillOfASelectionLeavesTheBoard) {
    // Clearing is on, yet the glider's 5 cells must survive: with a selection active the fill goes
    // into the floating cells. Their number is random, so only more than zero is asked for.
    RndFillClears = true;
    PlaceGlider();
    Selection->SetRect({10, 10, 19, 19});
    NewRndFills = 50;
    Trigger("cmdRandom");
    EXPECT_EQ(Board->Population, 5);
    EXPECT_GT(Selection->CellCount, 0);
    EXPECT_TRUE(Selection->Active);
}

TEST_F(FileTest, EverySaveTypeOpensAndInsertsAgain) {
    // FilterIndex counts the save dialog's formats from 1: optimal, RLE, LIFE105, TVX, LIFE106.
    // Chosen is the name picked in the dialog, Written the file that must result, since the format
    // can force another extension.
    struct TCase {
        int FilterIndex;
        TGameType Game;
        const char* Chosen;
        const char* Written;
        const char* FirstLine;
    };
    // The optimal format depends on the game: under Life it writes "#Life 1.05" to a.lif, under
    // Generations it needs TVX, so b.lif becomes b.tvx. Entry 4 asks for TVX outright and turns
    // e.lif into e.tvx even under Life.
    const TCase Cases[] = {
        {1, gtLife, "a.lif", "a.lif", "#Life 1.05"},   {1, gtGenerations, "b.lif", "b.tvx", "#Tessra 1.0"},
        {2, gtLife, "c.rle", "c.rle", "x = 3, y = 3"}, {3, gtLife, "d.lif", "d.lif", "#Life 1.05"},
        {4, gtLife, "e.lif", "e.tvx", "#Tessra 1.0"},  {5, gtLife, "f.lif", "f.lif", "#Life 1.06"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Chosen);
        Board->Clear(false);
        Life->SetGameType(Case.Game);
        PlaceGlider();
        Main->SetLastDir(Folder.path().toStdString() + "/");
        Asked.clear();
        Choose(Path(Case.Chosen), Case.FilterIndex);
        Trigger("cmdSaveAs");
        ASSERT_EQ(Asked.size(), 1u);
        // The folder is kept with a closing slash but the dialog is pointed at it without one.
        EXPECT_EQ(Asked[0], std::pair(QString("dlgSave"), Folder.path()));
        const std::string Written = Path(Case.Written);
        EXPECT_EQ(Read(Written).substr(0, std::string(Case.FirstLine).size()), Case.FirstLine);
        EXPECT_EQ(Main->FileName(), Written);
        EXPECT_EQ(Main->LastDir(), Folder.path().toStdString() + "/");
        EXPECT_EQ(Main->MRUFileList.Items().front(), Written);
        EXPECT_FALSE(PatternModified);

        // Empties the board, puts the game back to Life and moves the folder to "/", so that the
        // shape, the game and the folder checked below can only come from the opened file.
        Trigger("cmdNew");
        Life->SetGameType(gtLife);
        Main->SetLastDir("/");
        Choose(Written);
        Trigger("cmdFileOpen");
        EXPECT_EQ(Asked.back(), std::pair(QString("dlgOpen"), QString("/")));
        EXPECT_EQ(Shape(), Glider);
        EXPECT_EQ(Life->GameType, Case.Game);
        EXPECT_EQ(Main->LastDir(), Folder.path().toStdString() + "/");

        // An insert floats the cells and keeps the board's name, folder and game.
        Main->SetLastDir("/");
        // For b.tvx the open has just switched to Generations. Going back to Life shows that
        // inserting the same file leaves the game alone.
        Life->SetGameType(gtLife);
        Trigger("cmdFileInsert");
        EXPECT_EQ(Selection->CellCount, 5);
        EXPECT_EQ(Main->FileName(), Written);
        EXPECT_EQ(Main->LastDir(), "/");
        EXPECT_EQ(Life->GameType, gtLife);
        EXPECT_EQ(Main->CursorMode, 1);
    }
}

TEST_F(FileTest, TheDialogsOfferTheirFormats) {
    // An empty choice cancels, but the dialogs have been made by then and can be looked up by
    // name.
    Choose("");
    Trigger("cmdFileOpen");
    Trigger("cmdSaveAs");
    const auto* Open = Find<QFileDialog>("dlgOpen");
    const auto* Save = Find<QFileDialog>("dlgSave");
    EXPECT_EQ(Open->nameFilters().size(), 7);
    EXPECT_EQ(Open->nameFilters().last(), "All files (*.*) (*)");
    EXPECT_EQ(Open->defaultSuffix(), "tsq");
    EXPECT_EQ(Save->nameFilters(),
              (QStringList{"Optimal format (RLE/Life1.05/TVX) (*.lif *.tvx)", "RLE format (*.lif)",
                           "LIFE105 format (*.lif)", "TVX format (*.tvx)", "LIFE106 format (*.lif)"}));
    EXPECT_EQ(Save->defaultSuffix(), "l");
    EXPECT_EQ(Save->acceptMode(), QFileDialog::AcceptSave);
}

// No file dialog is made before one is asked for: a file dialog reads the folder it points at,
// which in a folder of many patterns holds up the window.
TEST_F(FileTest, AFileDialogIsMadeOnlyWhenAskedFor) {
    // findChildren searches the whole tree below the window, so a dialog or folder model nested in
    // some panel would be found too.
    EXPECT_TRUE(Main->findChildren<QFileDialog*>().isEmpty());
    EXPECT_TRUE(Main->findChildren<QFileSystemModel*>().isEmpty());
    Main->SetLastDir(Folder.path().toStdString() + "/");
    Choose("");
    Trigger("cmdFileOpen");
    EXPECT_EQ(Asked, (std::vector{std::pair(QString("dlgOpen"), Folder.path())}));
    EXPECT_EQ(Main->findChildren<QFileDialog*>().size(), 1);
}

// Enter on the file name's completion list ends the dialog, and the list closes with it:
// left open, it would take every key meant for the main window.
TEST_F(FileTest, EnterOnTheNameCompletionLeavesNoListOpen) {
    Write("glider.lif");
    Main->SetLastDir(Folder.path().toStdString() + "/");
    SetFileDialogAnswer({});
    // Trigger does not return while the dialog is open, so the typing is queued first and runs in
    // the dialog's own event loop.
    QTimer::singleShot(0, Main.get(), [this] {
        auto* Dialog = Main->findChild<QFileDialog*>("dlgOpen");
        auto* Name = Dialog->findChild<QLineEdit*>("fileNameEdit");
        // The name field has the keyboard, as when the user types into it.
        QCoreApplication::processEvents();
        Name->setFocus();
        // The list shows the name once the dialog has read the folder.
        for (int Pass = 0; Pass < 500 && !QApplication::activePopupWidget(); ++Pass) {
            // The name is typed afresh on each pass, because a list that found no match while the
            // folder was still being read needs new input to try again. With 10 ms a pass, 500
            // passes allow at least five seconds.
            Name->clear();
            QTest::keyClicks(Name, "glider.lif");
            QTest::qWait(10);
        }
        QWidget* List = QApplication::activePopupWidget();
        // Deliberately not an ASSERT: leaving the lambda here would skip the lines that end the
        // dialog. Without a list, Enter goes to the name field.
        EXPECT_NE(List, nullptr);
        QTest::keyClick(List ? List : Name, Qt::Key_Return);
        // If Enter did not end the dialog, this does; otherwise the Trigger below would never
        // return.
        if (Dialog->isVisible()) Dialog->reject();
    });
    Trigger("cmdFileOpen");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Shape(), Glider);
}

TEST_F(FileTest, InsertDropsTheFloatingCellsFirstUnlessTheyAreReplaced) {
    const std::string File = Write("glider.lif");
    // The one floating cell tells the two apart. Replaced, it vanishes and the board stays at 0;
    // otherwise it is put down first and the board has 1. Either way the five inserted cells float
    // afterwards.
    for (const bool Replace : {true, false}) {
        SCOPED_TRACE(Replace);
        Board->Clear(false);
        Selection->SetRect({0, 0, 1, 1});
        Selection->AddCell(0, 0, 1);
        Window->SelReplace = Replace;
        Choose(File);
        Trigger("cmdFileInsert");
        EXPECT_EQ(Board->Population, Replace ? 0 : 1);
        EXPECT_EQ(Selection->CellCount, 5);
    }
    // A cancelled dialog changes nothing.
    Choose("");
    Trigger("cmdFileInsert");
    EXPECT_EQ(Board->Population, 1);
    EXPECT_EQ(Selection->CellCount, 5);
}

TEST_F(FileTest, SaveWithoutAFileOfItsOwnRunsSaveAs) {
    // "Clipboard" names no file, and text written over a ProLife file could not be read back.
    for (const std::string& Name :
         {std::string("Noname.tvx"), std::string("Clipboard"), Write("old.plf", "")}) {
        SCOPED_TRACE(Name);
        PlaceGlider();
        Main->SetFileName(Name, false);
        Asked.clear();
        // Cancels the dialog that Save falls back to, so the name and the modified flag must stay
        // as they were.
        Choose("");
        Trigger("cmdSave");
        EXPECT_EQ(Asked.size(), 1u);
        EXPECT_TRUE(PatternModified);
        EXPECT_EQ(Main->FileName(), Name);
    }
    // Only old.plf, written while the list of names was built, is in the folder: no pass created a
    // file there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.path().toStdString()), {}), 1);
    EXPECT_EQ(Read(Path("old.plf")), "");

    // The current name is still that of the ProLife file, so this Save also goes through the
    // dialog and takes over the chosen name.
    Choose(Path("new.lif"));
    Trigger("cmdSave");
    EXPECT_EQ(Main->FileName(), Path("new.lif"));
    EXPECT_FALSE(PatternModified);
}

TEST_F(FileTest, SaveKeepsTheNameThatTheWriterChanged) {
    const std::string Lif = Write("glider.lif");
    InOut->OpenLifeFile(Lif, true, true, false);
    // A .lif file opened under Life and then switched to Generations can no longer be written as
    // Life text, so Save writes glider.tvx beside it. The window keeps the .lif name, while the
    // recent list gets the file really written.
    Life->SetGameType(gtGenerations);
    Board->SetCell(5, 5, 1);
    Trigger("cmdSave");
    EXPECT_EQ(Read(Path("glider.tvx")).substr(0, 11), "#Tessra 1.0");
    EXPECT_EQ(Main->FileName(), Lif);
    EXPECT_TRUE(Main->windowTitle().endsWith(" glider.lif"));
    EXPECT_EQ(Main->MRUFileList.Items().front(), Path("glider.tvx"));
    EXPECT_FALSE(PatternModified);
    EXPECT_TRUE(Asked.empty());
}

TEST_F(FileTest, AFileUnderTheForcedExtensionIsReplacedOnlyWhenTheUserSaysSo) {
    struct TCase {
        const char* Command;
        TGameType Game;
        int FilterIndex; // of Save As
    };
    // Save As with the TVX entry and a name ending in .lif; Save of a .lif file under Generations.
    const TCase Cases[] = {{"cmdSaveAs", gtLife, 4}, {"cmdSave", gtGenerations, 1}};
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Command);
        // Both files are written anew for each command, since the Yes of the previous one has
        // replaced a.tvx.
        const std::string Chosen = Write("a.lif"), Other = Write("a.tvx", "other\r\n");
        Main->SetFileName(Chosen, false);
        Life->SetGameType(C.Game);
        PlaceGlider();
        Choose(Chosen, C.FilterIndex);
        // No comes first, while a.tvx still holds its old text; after Yes there would be nothing
        // left to protect.
        for (const TMsgResult Answer : {TMsgResult::No, TMsgResult::Yes}) {
            Boxes.Shown.clear();
            Boxes.Answers = {Answer};
            PatternModified = true;
            Trigger(C.Command);
            ASSERT_EQ(Boxes.Shown.size(), 1u);
            EXPECT_EQ(Boxes.Shown[0].Buttons, TMsgButtons::YesNo);
            EXPECT_NE(Boxes.Shown[0].Text.find(Other), std::string::npos) << Boxes.Shown[0].Text;
            const bool Replaced = Answer == TMsgResult::Yes;
            EXPECT_EQ(Read(Other).substr(0, 11), Replaced ? "#Tessra 1.0" : "other\r\n");
            EXPECT_EQ(PatternModified, !Replaced);
        }
        // The name the user gave is not written at all: the output goes to a.tvx, so a.lif keeps
        // its text even after Yes.
        EXPECT_EQ(Read(Chosen), GliderText);
    }
}

TEST_F(FileTest, AFailedSaveKeepsTheNameTheFolderAndTheModifiedFlag) {
    // The folder "missing" does not exist, so opening the file for writing fails.
    const std::string Missing = Path("missing/a.lif");
    PlaceGlider();
    Main->SetFileName(Path("a.lif"), false);
    Main->SetLastDir("/somewhere/");
    for (const char* Command : {"cmdSave", "cmdSaveAs"}) {
        SCOPED_TRACE(Command);
        Boxes.Shown.clear();
        // Save writes to the current name without a dialog, so that name itself must point into
        // the missing folder. Save As gets the same path from the dialog.
        if (std::string(Command) == "cmdSave") Main->SetFileName(Missing, false);
        Choose(Missing);
        Trigger(Command);
        ASSERT_EQ(Boxes.Shown.size(), 1u);
        EXPECT_EQ(Boxes.Shown[0].Icon, TMsgIcon::Error);
        EXPECT_TRUE(PatternModified);
        EXPECT_EQ(Main->LastDir(), "/somewhere/");
    }
    EXPECT_EQ(Main->FileName(), Missing);
}

TEST_F(FileTest, AClipboardPatternHasNoFolder) {
    Clipboard().SetText(GliderText);
    Trigger("cmdClipboardOpen");
    EXPECT_EQ(Main->FileName(), "Clipboard");
    EXPECT_EQ(Main->LastDir(), "");
    EXPECT_EQ(Shape(), Glider);
}

TEST_F(FileTest, TheRecentFilesAreListedInTheFileMenu) {
    // Collects the visible recent-file entries in menu order as "name:text", whether they stand in
    // the menu itself or behind the Reopen submenu.
    auto Listed = [this] {
        QStringList Items;
        for (QAction* Item : Find<QMenu>("mnuFile")->actions())
            if (Item->isVisible() &&
                (Item->objectName().startsWith("MRUFileList") || Item->objectName() == "mnuReopen"))
                Items << Item->objectName() + ":" + Item->text();
        return Items;
    };
    Main->SetNumMRUFiles(3);
    EXPECT_TRUE(Listed().isEmpty());
    EXPECT_FALSE(Find<QAction>("sepMRUFileList")->isVisible());
    // Four names go into a list of three, so the oldest, a.lif, drops out and the newest stands
    // first. The ampersand in b&c.lif is doubled, or the menu would take it for a shortcut mark.
    for (const char* Name : {"/p/a.lif", "/p/b&c.lif", "/p/d.lif", "/p/e.lif"})
        Main->AddRecentFile(Name);
    EXPECT_EQ(Listed(), (QStringList{"MRUFileList0:&1 /p/e.lif", "MRUFileList1:&2 /p/d.lif",
                                     "MRUFileList2:&3 /p/b&&c.lif"}));
    // They stand before the separator of Exit, after one of their own.
    QList<QAction*> Items = Find<QMenu>("mnuFile")->actions();
    // Hidden actions are removed so that neighbouring positions mean neighbours on the screen.
    Items.removeIf([](QAction* A) { return !A->isVisible(); });
    const auto Place = [&Items](const char* Name) {
        return std::find_if(Items.begin(), Items.end(),
                            [Name](QAction* A) { return A->objectName() == Name; }) -
               Items.begin();
    };
    EXPECT_EQ(Place("sepMRUFileList") + 1, Place("MRUFileList0"));
    EXPECT_EQ(Place("MRUFileList2") + 1, Place("sepFileExit"));

    struct TCase {
        int32_t Value, Length;
        bool Submenu;
    };
    // Just 16 selects the submenu and keeps 16 names. Other values out of range, such as 31 and
    // -1, fall back to 15, and 0 keeps no names.
    for (const TCase& Case :
         {TCase{16, 16, true}, {15, 15, false}, {31, 15, false}, {-1, 15, false}, {0, 0, false}}) {
        SCOPED_TRACE(Case.Value);
        Main->SetNumMRUFiles(Case.Value);
        EXPECT_EQ(Main->NumMRUFiles, Case.Length);
        // Twenty names are more than the longest list takes, so each size is reached by dropping
        // names and not by running out of them.
        for (int I = 0; I < 20; ++I)
            Main->AddRecentFile("/p/" + std::to_string(I) + ".lif");
        EXPECT_EQ(Main->MRUFileList.Items().size(), static_cast<size_t>(Case.Length));
        if (Case.Submenu) {
            EXPECT_EQ(Find<QMenu>("mnuReopen")->actions().size(), Case.Length);
            EXPECT_EQ(Listed(), QStringList{"mnuReopen:Reopen"});
        } else {
            EXPECT_EQ(Listed().size(), Case.Length);
        }
    }
}

TEST_F(FileTest, ChoosingARecentFileTakesItOutAndOpensIt) {
    const std::string Glider = Write("glider.lif");
    const std::string Missing = Path("missing.lif");
    // The newest name goes to the front, so index 1 is the missing file. Choosing it takes it out
    // for good, because the open fails.
    for (const std::string& Name : {Glider, Missing, std::string("/p/other.lif")})
        Main->AddRecentFile(Name);
    EXPECT_EQ(Main->MRUFileList.Items(), (TNames{"/p/other.lif", Missing, Glider}));
    Trigger("MRUFileList1");
    EXPECT_EQ(Main->MRUFileList.Items(), (TNames{"/p/other.lif", Glider}));
    EXPECT_EQ(Boxes.Shown.size(), 2u); // not found, not loaded
    // Index 1 is now the glider: it is taken out, opens, and is put back at the front.
    Trigger("MRUFileList1");
    EXPECT_EQ(Main->MRUFileList.Items(), (TNames{Glider, "/p/other.lif"}));
    EXPECT_EQ(Main->FileName(), Glider);
    EXPECT_EQ(Board->Population, 5);
}

TEST_F(FileTest, OpenNextAndPreviousStepThroughTheFolder) {
    for (const char* Name : {"a.lif", "b.lif", "c.lif"})
        Write(Name);
    Write("notes.txt", "not listed");
    InOut->OpenLifeFile(Path("a.lif"), true, true, false);
    struct TStep {
        const char* Command;
        const char* Opened;
    };
    // The third and last steps repeat the file before them: at either end of the folder the
    // command stays where it is and does not wrap round. notes.txt is never reached after c.lif.
    for (const TStep& Step : {TStep{"cmdFileOpenNext", "b.lif"},
                              {"cmdFileOpenNext", "c.lif"},
                              {"cmdFileOpenNext", "c.lif"},
                              {"cmdFileOpenPrev", "b.lif"},
                              {"cmdFileOpenPrev", "a.lif"},
                              {"cmdFileOpenPrev", "a.lif"}}) {
        SCOPED_TRACE(std::string(Step.Command) + " " + Step.Opened);
        Trigger(Step.Command);
        EXPECT_EQ(Main->FileName(), Path(Step.Opened));
    }
    // With no file selected neither does anything.
    Find<QListWidget>("FMFileListBox")->clearSelection();
    // Clearing the board also puts the name back to "Noname.tvx", so a file opened by either
    // command would show in the name.
    Board->Clear(false);
    Trigger("cmdFileOpenNext");
    Trigger("cmdFileOpenPrev");
    EXPECT_EQ(Main->FileName(), "Noname.tvx");
}

// Plays the desktop's part in a drag onto the main window. Drop sends the events and then runs the
// event loop, in which the window opens what it took; SendDrop stops before that, for tests that
// look at the time between.
class DropTest : public FileTest {
  protected:
    // Drags the data to the point of the window and drops it there, as the desktop does,
    // and lets the window open what it took. True when the window took the drop.
    bool Drop(QMimeData& Data, QPoint At) {
        const bool Taken = SendDrop(Data, At);
        QCoreApplication::processEvents();
        return Taken;
    }
    // The drop alone; what the window took waits for the event loop.
    bool SendDrop(QMimeData& Data, QPoint At) {
        QDragEnterEvent Enter(At, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Main.get(), &Enter);
        QDragMoveEvent Move(At, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Main.get(), &Move);
        // A target that refuses the move gets no drop, just as in a real drag.
        if (!Move.isAccepted()) return false;
        QDropEvent Dropped(At, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        // Starts the event as refused, so that an accepted result can only come from the window.
        Dropped.ignore();
        QApplication::sendEvent(Main.get(), &Dropped);
        return Dropped.isAccepted();
    }
    static void SetFiles(QMimeData& Data, const TNames& Names) {
        QList<QUrl> Urls;
        for (const std::string& Name : Names)
            Urls << QUrl::fromLocalFile(QString::fromStdString(Name));
        Data.setUrls(Urls);
    }
    bool DropFiles(const TNames& Names) {
        QMimeData Data;
        SetFiles(Data, Names);
        return Drop(Data, {5, 5});
    }
    // The events go to the main window, so a point inside the board has to be given in the
    // window's coordinates.
    QPoint OnBoard() const { return Box->mapTo(Main.get(), QPoint(10, 10)); }
};

TEST_F(DropTest, DroppedFilesOpenOneAfterTheOther) {
    const std::string First = Write("first.lif"), Second = Write("second.lif", "#Life 1.05\r\n**\r\n");
    EXPECT_TRUE(DropFiles({First, Second}));
    EXPECT_EQ(Main->FileName(), Second);
    // Two cells, not seven: the second file replaces the first one's glider instead of adding to
    // it.
    EXPECT_EQ(Board->Population, 2);
    EXPECT_EQ(Main->MRUFileList.Items(), (TNames{Second, First}));
}

// A drop reaches the window while messages are processed, also those of a snapshot's scan; the
// file opens once the snapshot is taken, which holds the board as it was.
TEST_F(DropTest, AFileDroppedWhileASnapshotScansTheBoardOpensAfterIt) {
    const std::string File = Write("dropped.lif");
    Live({{0, 0}, {10, 0}, {20, 0}}); // three block columns, three processings of messages
    QMimeData Data;
    SetFiles(Data, {File});
    bool Taken = false;
    // The timer fires when the scan first processes messages. SendDrop is used because Drop would
    // run the event loop itself, still inside the scan.
    QTimer::singleShot(0, Main.get(), [&] { Taken = SendDrop(Data, {5, 5}); });
    Trigger("cmdUndoAddManually");
    EXPECT_TRUE(Taken);
    ASSERT_EQ(Undo->Count(), 1);
    EXPECT_EQ(Undo->Items[0].Population, 3);
    // The window has taken the file but not opened it yet; that happens in the processEvents
    // below.
    EXPECT_EQ(Board->Population, 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(Main->FileName(), File);
    EXPECT_EQ(Board->Population, 5);
}

TEST_F(DropTest, AFileDroppedWithCtrlReplacesTheFloatingCells) {
    // With replacing off, the floating cell would normally land on the board and give a population
    // of 1. The 0 below shows that Ctrl alone made the insert replace it.
    Window->SelReplace = false;
    Main->SetFileName("Noname.tvx", false);
    Selection->SetRect({0, 0, 1, 1});
    Selection->AddCell(0, 0, 1);
    Keys.Ctrl = true;
    EXPECT_TRUE(DropFiles({Write("glider.lif")}));
    EXPECT_EQ(Selection->CellCount, 5);
    EXPECT_EQ(Board->Population, 0);
    EXPECT_EQ(Main->FileName(), "Noname.tvx");
    EXPECT_TRUE(Main->MRUFileList.Items().empty());
}

TEST_F(DropTest, AFileOfTheListIsTakenOnlyOnTheBoard) {
    const std::string File = Write("glider.lif");
    QMimeData Data;
    // Data in the file list's own format, unlike the file URLs the other drops use. The window
    // refuses it over the file panel and takes it over the board.
    Data.setData(FileListDragFormat, QByteArray::fromStdString(File));
    EXPECT_FALSE(Drop(Data, Find<QWidget>("pnlFileMgr")->mapTo(Main.get(), QPoint(10, 10))));
    EXPECT_EQ(Main->FileName(), "Noname.tvx");
    EXPECT_TRUE(Drop(Data, OnBoard()));
    EXPECT_EQ(Main->FileName(), File);
    // Resets the name, so that it can show that the drop with Ctrl inserts the file and does not
    // open it.
    Board->Clear(false);
    Keys.Ctrl = true;
    EXPECT_TRUE(Drop(Data, OnBoard()));
    EXPECT_EQ(Selection->CellCount, 5);
    EXPECT_EQ(Main->FileName(), "Noname.tvx");
}

TEST_F(FileTest, TheDescriptionHintShowsTheLines) {
    struct TCase {
        TNames Lines;
        const char* Hint;
    };
    // No lines at all reads "none", while a single empty line counts as a description and gives
    // just its line break. Each line adds one, so the hint ends with a break.
    for (const TCase& Case : {TCase{{}, "Pattern description:\nnone"},
                              {{""}, "Pattern description:\n\n"},
                              {{"A glider", "by hand"}, "Pattern description:\nA glider\nby hand\n"}}) {
        DescriptionLines = Case.Lines;
        Main->ShowDescriptionHint();
        EXPECT_EQ(Find<QAction>("btnPatternDescription")->toolTip(), Case.Hint);
    }
    // Every open refreshes it.
    Write("described.lif", "#Life 1.05\r\n#D Two cells\r\n**\r\n");
    // ShowDescriptionHint is not called here: the open itself must replace the text left by the
    // last case.
    InOut->OpenLifeFile(Path("described.lif"), true, true, false);
    EXPECT_EQ(Find<QAction>("btnPatternDescription")->toolTip(), "Pattern description:\nTwo cells\n");
}
