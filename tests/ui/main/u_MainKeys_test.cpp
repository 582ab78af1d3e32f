/*
 * Sends key presses and releases to the focused widget and checks the commands they run: panning,
 * zooming, speed, modes, selection, clipboard, file stepping and quitting. Shortcut commands are
 * tested with full key clicks, while keys handled on key-up get a bare release. One test compares
 * the shortcut table with the controls that carry its keys. KeysTest starts from a fixed cell size
 * and a view centred on the origin, so expected origins can be computed from the view before a key
 * is sent; FileKeysTest adds files and the file panel.
 */
#include "FileFixture.h"

#include "Clipboard.h"
#include "QtPlatform.h"
#include "u_MainKeys.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

#include <map>
#include <string>

class KeysTest : public BoardTest {
  protected:
    TQtKeyboardState LiveKeys; // the modifier keys as the key events say

    void SetUp() override {
        BoardTest::SetUp();
        // Installs the fixture's own member by address, so TearDown has to take it out before the
        // fixture is destroyed.
        SetKeyboardState(&LiveKeys);
        Undo->Enabled = false;
        // Size 7 is the base of the zoom rows below, where one step gives 9 or 5.
        Board->SetCellSize(7);
        Board->CenterViewOn(0, 0, true);
        // Keys go to the focused widget, so the paint box gets the focus before a test sends one.
        Box->setFocus();
    }
    void TearDown() override {
        SetKeyboardState(nullptr);
        BoardTest::TearDown();
    }
    TPoint Origin() const { return {Board->ViewLeft, Board->ViewTop}; }
    // No widget has the focus when the window is not active; Box then stands in, since QTest needs
    // a widget to send to.
    QWidget* Focused() const { return QApplication::focusWidget() ? QApplication::focusWidget() : Box; }
    void Key(int Code, Qt::KeyboardModifiers Keys = {}) { QTest::keyClick(Focused(), Qt::Key(Code), Keys); }
    // Sends a release with no press before it, so just the handlers that act on key-up can answer.
    // Key() sends both.
    void KeyUp(int Code, Qt::KeyboardModifiers Keys = {}) {
        QTest::keyRelease(Focused(), Qt::Key(Code), Keys);
    }
    // A pan by a key: a direction and a step of 1 cell, 2 (half the view) or 10 (a tenth).
    struct TPan {
        int Code;
        Qt::KeyboardModifiers Keys;
        int32_t SX, SY, Step;
    };
    // Reads the current view, so it must be called before the key is sent. The division drops the
    // remainder: a view of 95 columns moves 9 cells at step 10 and 47 at step 2. Step 1 is a case
    // of its own because dividing by 1 would move a whole view.
    static TPoint Panned(const TPan& P) {
        const int32_t DX = P.Step == 1 ? 1 : Board->ViewCols / P.Step;
        const int32_t DY = P.Step == 1 ? 1 : Board->ViewRows / P.Step;
        return {Board->ViewLeft + P.SX * DX, Board->ViewTop + P.SY * DY};
    }
    // A floating L of three cells lifted from the lattice.
    static void LiftL() {
        Live({{10, 10}, {11, 10}, {10, 11}});
        // Both corners belong to the rectangle, so it spans 3 by 3 cells. A later test counts on
        // this when a fill turns the three cells into nine.
        Selection->SetRect({10, 10, 12, 12});
        Selection->Lift();
    }
};

// Every control that the table names exists, holds its keys, and no two controls
// that are active at the same time compete for a key.
TEST_F(KeysTest, EveryKeyOfTheTableReachesItsControlAndNoneIsTakenTwice) {
    for (const TShortcut& S : ShortcutTable()) {
        // One table string can hold several key sequences, so whole lists are compared and not
        // single keys.
        const QList<QKeySequence> Keys = QKeySequence::listFromString(S.Keys);
        for (const char* Name : S.Items) {
            const auto* Item = Main->findChild<QAction*>(Name);
            // A visible action carries its keys itself. For a hidden action or a submenu, the keys
            // sit on a QShortcut named after the item with "Key" added.
            if (Item && Item->isVisible()) {
                EXPECT_EQ(Item->shortcuts(), Keys) << Name;
                continue;
            }
            const auto* Key = Main->findChild<QShortcut*>(QString(Name) + "Key");
            ASSERT_NE(Key, nullptr) << Name;
            EXPECT_EQ(Key->keys(), Keys) << Name;
            // The shortcut object alone is not enough: the name must also belong to a hidden
            // action or to a menu.
            EXPECT_TRUE(Item || Main->findChild<QMenu*>(Name)) << Name;
        }
    }
    std::map<QString, QString> Owners;
    auto Take = [&](const QList<QKeySequence>& Keys, const QString& Name) {
        for (const QKeySequence& K : Keys) {
            // emplace leaves an existing entry alone, so on a clash New is false and It still
            // points to the first owner, which the message names beside the second.
            auto [It, New] = Owners.emplace(K.toString(), Name);
            EXPECT_TRUE(New) << K.toString().toStdString() << ": " << Name.toStdString() << " and "
                             << It->second.toStdString();
        }
    };
    // The search goes down through the submenus. Actions outside the menu bar, such as those of
    // separate popups, are not collected.
    for (QAction* Item : Main->menuBar()->findChildren<QAction*>())
        Take(Item->shortcuts(), Item->objectName());
    // The window's own; its dialogs have theirs, in their windows.
    for (QShortcut* Key : Main->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
        Take(Key->keys(), Key->objectName());
}

TEST_F(KeysTest, ShortcutKeysRunTheirViewCommands) {
    // A row of three cells around (101, 60), away from the origin, so that centring on the pattern
    // and centring on the origin give different views.
    Live({{100, 60}, {101, 60}, {102, 60}});
    for (const TPan& R : {TPan{Qt::Key_Left, {}, -1, 0, 10},
                          {Qt::Key_Right, {}, 1, 0, 10},
                          {Qt::Key_Up, {}, 0, -1, 10},
                          {Qt::Key_Down, {}, 0, 1, 10},
                          {Qt::Key_Left, Qt::ShiftModifier, -1, 0, 1},
                          {Qt::Key_Down, Qt::ShiftModifier, 0, 1, 1},
                          {Qt::Key_Right, Qt::ControlModifier, 1, 0, 2},
                          {Qt::Key_Up, Qt::ControlModifier, 0, -1, 2}}) {
        // Each row starts from the same view, so an earlier pan cannot carry over.
        Board->CenterViewOn(0, 0, true);
        const TPoint Expected = Panned(R);
        Key(R.Code, R.Keys);
        EXPECT_EQ(Origin(), Expected) << R.Code << " " << R.Keys;
    }
    Key(Qt::Key_C);
    // C puts the middle of the pattern, (101, 60), in the centre of the view, half a view from its
    // left and top edges.
    EXPECT_EQ(Origin(), (TPoint{101 - Board->ViewCols / 2, 60 - Board->ViewRows / 2}));
    Key(Qt::Key_O);
    EXPECT_EQ(Origin(), (TPoint{-(Board->ViewCols / 2), -(Board->ViewRows / 2)}));
    Key(Qt::Key_F);
    EXPECT_EQ(Board->CellSize, Board->MaxBestFitCellSize);
    const TCellShape Shape = Board->GetCellShape();
    Key(Qt::Key_H);
    // Shapes run from 1 to 4 and wrap: 3 becomes 4, and 4 becomes 4 % 4 + 1 = 1.
    EXPECT_EQ(Board->GetCellShape(), Shape % 4 + 1);
    // The editing mode comes last because it is the starting mode; first in the list, its key
    // would prove nothing.
    for (auto [Code, Mode] : {std::pair{Qt::Key_Z, 2}, {Qt::Key_P, 3}, {Qt::Key_M, 1}, {Qt::Key_E, 0}}) {
        Key(Code);
        EXPECT_EQ(Main->CursorMode, Mode) << Code;
    }
    Key(Qt::Key_4, Qt::ControlModifier);
    EXPECT_EQ(Main->GetInterval(), 50);
}

TEST_F(KeysTest, PageKeysPanDiagonallyOnReleaseByTheWholeShiftState) {
    // Shift alone pans one cell and Ctrl alone half the view; both together count as neither and
    // pan a tenth. The keypad flag does not count as a modifier here, as the last row shows.
    for (const TPan& R : {TPan{Qt::Key_PageDown, Qt::ShiftModifier, 1, 1, 1},
                          {Qt::Key_PageDown, Qt::ControlModifier, 1, 1, 2},
                          {Qt::Key_PageDown, {}, 1, 1, 10},
                          {Qt::Key_PageDown, Qt::ShiftModifier | Qt::ControlModifier, 1, 1, 10},
                          {Qt::Key_PageUp, Qt::ShiftModifier, 1, -1, 1},
                          {Qt::Key_End, Qt::ShiftModifier, -1, 1, 1},
                          {Qt::Key_Home, Qt::ShiftModifier, -1, -1, 1},
                          {Qt::Key_Home, Qt::KeypadModifier, -1, -1, 10}}) {
        Board->CenterViewOn(0, 0, true);
        const TPoint Expected = Panned(R);
        KeyUp(R.Code, R.Keys);
        EXPECT_EQ(Origin(), Expected) << R.Code << " " << R.Keys;
    }
    // A key held down is released once, at the end; the releases of its repeats do nothing.
    Board->CenterViewOn(0, 0, true);
    const TPoint Centred = Origin();
    // The last argument marks the event as an auto-repeat, which QTest's key functions do not do,
    // so it is built by hand.
    QKeyEvent Repeat(QEvent::KeyRelease, Qt::Key_PageDown, Qt::ShiftModifier, QString(), true);
    QCoreApplication::sendEvent(Box, &Repeat);
    EXPECT_EQ(Origin(), Centred);
    // A mouse button held makes the state more than Shift alone.
    Board->CenterViewOn(0, 0, true);
    // Expects the step of a tenth although Shift is down, because the held right button takes away
    // the one-cell step.
    const TPoint Expected = Panned({Qt::Key_PageDown, {}, 1, 1, 10});
    QTest::mousePress(Box, Qt::RightButton, {}, QPoint(3, 3));
    KeyUp(Qt::Key_PageDown, Qt::ShiftModifier);
    QTest::mouseRelease(Box, Qt::RightButton, {}, QPoint(3, 3));
    // Releasing the right button brings up the board menu, which has to be hidden again.
    Find<QMenu>("popBoardPopup")->hide();
    EXPECT_EQ(Origin(), Expected);
}

TEST_F(KeysTest, TheKeypadsPlusAndMinusZoomAndWithCtrlChangeTheSpeed) {
    struct TRow {
        int Code;
        Qt::KeyboardModifiers Keys;
        int32_t Size, Interval;
    };
    // The keypad flag decides: the same keys without it change neither value. A faster run means a
    // shorter interval, from 100 down to 75, and a slower one a longer interval, up to 200.
    for (const TRow& R : {TRow{Qt::Key_Plus, Qt::KeypadModifier, 9, 100},
                          {Qt::Key_Minus, Qt::KeypadModifier, 5, 100},
                          {Qt::Key_Plus, Qt::KeypadModifier | Qt::ControlModifier, 7, 75},
                          {Qt::Key_Minus, Qt::KeypadModifier | Qt::ControlModifier, 7, 200},
                          {Qt::Key_Plus, {}, 7, 100}, // the main keyboard's plus
                          {Qt::Key_Minus, Qt::ControlModifier, 7, 100}}) {
        // Size and interval are set again for each row, so the expected values do not add up.
        Board->SetCellSize(7);
        Main->SetInterval(100);
        Key(R.Code, R.Keys);
        EXPECT_EQ(Board->CellSize, R.Size) << R.Code << " " << R.Keys;
        EXPECT_EQ(Main->GetInterval(), R.Interval) << R.Code << " " << R.Keys;
    }
    // The captions name these keys.
    for (auto [Item, Caption] : {std::pair{"cmdRunFaster", "Run &faster  (Ctrl+NumPad PLUS)"},
                                 {"cmdRunSlower", "Run &slower  (Ctrl+NumPad MINUS)"},
                                 {"cmdZoomIn", "Zoom &in  (NumPad PLUS)"},
                                 {"cmdZoomOut", "Zoom &out  (NumPad MINUS)"}})
        EXPECT_EQ(Find<QAction>(Item)->text(), Caption);
}

TEST_F(KeysTest, ClearCentresOnTheOriginAndEscStopsTheRun) {
    // Moves the view off the centre first; otherwise the Clear key would have nothing to change.
    Board->Pan(vkRight, 2);
    KeyUp(Qt::Key_Clear, Qt::KeypadModifier);
    EXPECT_EQ(Origin(), (TPoint{-(Board->ViewCols / 2), -(Board->ViewRows / 2)}));
    Main->SetIsRunning(true);
    // Refreshes the bar during the run, so that the STOPPED read below has to come from the Esc
    // key.
    Main->UpdateSttBar(true);
    KeyUp(Qt::Key_Escape);
    EXPECT_FALSE(Main->IsRunning());
    EXPECT_EQ(Text("sttFldStatus"), "STOPPED");
}

TEST_F(KeysTest, InsertWithShiftPastesAndWithCtrlCopiesWhileTheirItemsAreEnabled) {
    // Starts from an empty clipboard, so a copy that should not happen would show.
    Clipboard().SetText("");
    KeyUp(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(Clipboard().GetText(), "") << "no selection: Copy is disabled";
    LiftL();
    Key(Qt::Key_Insert, Qt::ControlModifier);
    const std::string Copied = Clipboard().GetText();
    EXPECT_NE(Copied, "");
    // A full click with no modifier: the press fills the 3 by 3 rectangle, and the release must
    // neither copy nor paste. The unchanged clipboard text confirms the first.
    Key(Qt::Key_Insert);
    EXPECT_EQ(Selection->CellCount, 9) << "a plain Insert fills the selection, on key-down only";
    EXPECT_EQ(Clipboard().GetText(), Copied);
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    // The count falls from 9 to 3 because the L copied before the fill takes the place of the
    // filled selection.
    EXPECT_EQ(Selection->CellCount, 3) << "pasted back";
    EXPECT_EQ(Window->Played.back(), "SND_DROP");
}

TEST_F(KeysTest, TheSelectionKeysRunTheirCommandsWhileThereIsASelection) {
    struct TRow {
        int Code;
        Qt::KeyboardModifiers Keys;
        const char* Item;
    };
    for (const TRow& R : {TRow{Qt::Key_Delete, {}, "cmdSelClear"},
                          {Qt::Key_Delete, Qt::ShiftModifier, "cmdSelOutsideClear"},
                          {Qt::Key_Insert, {}, "cmdSelFill"},
                          {Qt::Key_I, {}, "cmdSelInvert"},
                          {Qt::Key_X, {}, "cmdSelMirrorH"},
                          {Qt::Key_Y, {}, "cmdSelMirrorV"},
                          {Qt::Key_Tab, {}, "cmdSelRotate90"},
                          {Qt::Key_Backtab, Qt::ShiftModifier, "cmdSelRotate270"},
                          {Qt::Key_C, Qt::ControlModifier, "cmdClipbrdCopy"},
                          {Qt::Key_X, Qt::ControlModifier, "cmdClipbrdCut"},
                          {Qt::Key_A, Qt::ControlModifier, "cmdSelectAll"},
                          {Qt::Key_V, Qt::ControlModifier, "cmdClipbrdPaste"}}) {
        int Runs = 0;
        QMetaObject::Connection Spy =
            QObject::connect(Find<QAction>(R.Item), &QAction::triggered, [&Runs] { ++Runs; });
        // Select all and Paste run without a selection; the other rows must do nothing until there
        // is one.
        const bool Always = std::string(R.Item) == "cmdSelectAll" || std::string(R.Item) == "cmdClipbrdPaste";
        // Ending the selection first puts its floating cells back on the board, where ClearCells
        // then removes them. In the other order they would remain for the next round.
        Selection->SetActive(false);
        Board->ClearCells();
        Key(R.Code, R.Keys);
        EXPECT_EQ(Runs, Always ? 1 : 0) << R.Item << " without a selection";
        LiftL();
        // A key whose command does not run can still act on the widget, as Tab does by moving the
        // focus, so Box takes it again.
        Box->setFocus();
        Key(R.Code, R.Keys);
        // Runs is not reset between the two key clicks, so the totals are 2 for the unconditional
        // commands and 1 for the rest.
        EXPECT_EQ(Runs, Always ? 2 : 1) << R.Item;
        // The lambda holds a reference to Runs, which ends with this round, so the connection must
        // not outlive it.
        QObject::disconnect(Spy);
    }
}

TEST_F(KeysTest, SpaceRunsOneGenerationAndKeysOfDisabledOrInactiveItemsDoNothing) {
    Live({{0, 0}, {1, 0}, {2, 0}});
    const int32_t Cycle = CycleNumber;
    Key(Qt::Key_Space);
    EXPECT_EQ(CycleNumber, Cycle + 1);
    // One generation turns the row of three into a column at x = 1, so a cell is born at (1, -1).
    EXPECT_EQ(Board->GetCell(1, -1), 1);
    // The move submenu is disabled; R only opens the colours' submenu.
    auto* Colors = Find<QMenu>("cmdCntOfColors");
    const bool Checked = Colors->menuAction()->isChecked();
    const TPoint Before = Origin();
    Key(Qt::Key_0, Qt::ShiftModifier | Qt::ControlModifier);
    Key(Qt::Key_R);
    EXPECT_EQ(Origin(), Before);
    EXPECT_EQ(Colors->menuAction()->isChecked(), Checked);
}

TEST_F(KeysTest, TheHiddenTestItemAnswersToF11) {
    int Shown = 0;
    // Qt does not fire the shortcuts of a hidden action, so the key must reach it another way, as
    // with the QShortcut objects that the table test accepts.
    QObject::connect(Find<QAction>("Test1"), &QAction::triggered, [&] { ++Shown; });
    Key(Qt::Key_F11);
    EXPECT_EQ(Shown, 1);
}

class FileKeysTest : public FileTest {};

TEST_F(FileKeysTest, TheArrowKeysPanAlsoWhileTheFilePanelsListHasTheFocus) {
    for (const char* Name : {"a.lif", "b.lif", "c.lif"})
        Write(Name);
    InOut->OpenLifeFile(Path("b.lif"), true, true, false);
    Board->CenterViewOn(0, 0, true);
    auto* List = Find<QListWidget>("FMFileListBox");
    List->setFocus();
    // An arrow key would normally move the current row of a list. The row is kept to show that the
    // key went to the board instead.
    const int Row = List->currentRow();
    const TPoint Before{Board->ViewLeft, Board->ViewTop};
    QTest::keyClick(List, Qt::Key_Down);
    EXPECT_EQ((TPoint{Board->ViewLeft, Board->ViewTop}), (TPoint{Before.X, Before.Y + Board->ViewRows / 10}));
    EXPECT_EQ(List->currentRow(), Row);
    EXPECT_EQ(Main->FileName(), Path("b.lif"));
}

TEST_F(FileKeysTest, LessAndGreaterStepThroughTheFilesAndATextControlGetsASpace) {
    for (const char* Name : {"a.lif", "b.lif", "c.lif"})
        Write(Name);
    InOut->OpenLifeFile(Path("a.lif"), true, true, false);
    // The panel owns the edit field as its Qt parent, so the test does not delete it.
    auto* Edit = new QLineEdit(Find<QWidget>("pnlFileMgr"));
    Edit->show();
    Edit->setFocus();
    // Four steps from a.lif: "<" stays on the first file, the next two ">" reach b.lif and c.lif,
    // and the last ">" stays there. Each of the four leaves a space in the text.
    QTest::keyClicks(Edit, "<x>y>z>");
    EXPECT_EQ(Edit->text(), " x y z ");
    EXPECT_EQ(Main->FileName(), Path("c.lif")) << "the first and the last stay where they are";
    QTest::keyClick(Find<QWidget>("FMFileListBox"), '<');
    EXPECT_EQ(Main->FileName(), Path("b.lif"));
    auto* Folders = Find<QWidget>("FMDriveComboBox");
    // A combo box could react to a key by opening its list, so the file step and the closed popup
    // are both checked.
    Folders->setFocus();
    QTest::keyClick(Folders, '>');
    EXPECT_EQ(Main->FileName(), Path("c.lif"));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the folders stay closed";
    EXPECT_EQ(CycleNumber, 0) << "the space is a character, never the key of Run once";
}

// The program's own loop is the one that ends.
TEST_F(KeysTest, AltF4OnReleaseEndsTheProgram) {
    Main->SetIsRunning(true);
    KeyUp(Qt::Key_F4);
    EXPECT_TRUE(Main->IsRunning()) << "F4 alone does nothing";
    // Queued with a zero timer so that the release arrives once exec() is running; sent earlier,
    // it would have no loop to end.
    QTimer::singleShot(0, [this] { KeyUp(Qt::Key_F4, Qt::AltModifier); });
    // Ends the loop with code 1 after five seconds if the key fails, so the test reports a failure
    // and does not hang.
    QTimer Fallback;
    Fallback.setSingleShot(true);
    QObject::connect(&Fallback, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    Fallback.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(Main->IsRunning());
}
