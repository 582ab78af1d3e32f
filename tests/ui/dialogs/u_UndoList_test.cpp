/*
 * Drives the undo list dialog against a working engine and checks both what its table shows and
 * what going to a row does to the board. The fixture turns on every undo event and builds the
 * form. Take then fills the history by drawing a pattern and snapshotting it, and the tests show
 * the form and act on it through synthetic mouse and key events or direct calls to its handlers.
 * The history, the board, the file name and the generation are shared state, so a test fills the
 * history first and changes the board afterwards.
 */
#include "EngineFixture.h"
#include "UiFixture.h"

#include "u_UndoList.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>

#include <filesystem>
#include <fstream>

namespace {
// The recipe for one history entry. Event picks the row's image, and the other three give the
// pattern, generation and population columns; Take sets them on the board and the main window
// before it snapshots.
struct TSnap {
    TUndoEvent Event;
    std::string FileName;
    int32_t Generation;
    std::vector<TPoint> Cells;
};

// The texts of one row, the image column left out.
std::vector<QString> RowTexts(const QTableWidget& List, int Row) {
    // Starting at ucPattern skips the event column, which the tests check by its icon instead. A
    // row reads name, generation, population, place, such as "Clipboard", "7", "2", "1".
    std::vector<QString> Out;
    for (int Column = ucPattern; Column < UndoColumnCount; ++Column)
        Out.push_back(List.item(Row, Column)->text());
    return Out;
}
} // namespace

class UndoListTest : public EngineFixture {
  protected:
    std::unique_ptr<TfrmUndo> Form;

    void SetUp() override {
        EngineFixture::SetUp();
        // With an event switched on, Snapshot can be expected to store it, which Take asserts for
        // each entry.
        for (TUndoEvent Event = 0; Event < UndoEventCount; ++Event)
            Undo->SetEventEnabled(Event, true);
        Form = std::make_unique<TfrmUndo>();
    }
    void TearDown() override {
        // The form goes before the engine it reads from is torn down.
        Form.reset();
        EngineFixture::TearDown();
    }

    // Takes one snapshot of each pattern, in order.
    void Take(const std::vector<TSnap>& Snaps) {
        // The board is emptied for each entry, so its population is that of its own cells and not
        // a running total. A failed ASSERT leaves only this helper, not the calling test.
        for (const TSnap& S : Snaps) {
            Board->ClearCells();
            Place(S.Cells);
            Main.CurrentFileName = S.FileName;
            CycleNumber = S.Generation;
            ASSERT_TRUE(Undo->Snapshot(S.Event));
        }
    }
    // Three snapshots: a new pattern, one from the clipboard and a saved glider.
    void TakeThree() {
        // The populations are 1, 2 and 5, all different, so a test can tell from the board which
        // entry was restored.
        Take({{ueEDIT, "Noname.tvx", 0, {{0, 0}}},
              {ueOPEN, "Clipboard", 7, {{1, 1}, {2, 2}}},
              {ueRUN, "/home/user/patterns/glider.rle", 42, {{0, -1}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}}});
    }

    // The live cells as points; every cell of these patterns is in state 1.
    std::vector<TPoint> LivePoints() const {
        // Tests compare this vector with a literal, so the order in which LiveCells yields the
        // cells matters as well as the points.
        std::vector<TPoint> Out;
        for (const TCellRec& C : LiveCells())
            Out.push_back({C.x, C.y});
        return Out;
    }

    void Mouse(QEvent::Type Type, int Row, Qt::KeyboardModifiers Keys = Qt::NoModifier) {
        // A table takes mouse input through its viewport, and visualItemRect is in viewport
        // coordinates, so the event goes there and not to the table itself.
        QWidget* Target = Form->lvUndo->viewport();
        const QPoint At = Form->lvUndo->visualItemRect(Form->lvUndo->item(Row, ucPattern)).center();
        // The buttons argument is the state after the event: a release has no button held any
        // more, while a press or double click has the left one.
        QMouseEvent Event(Type, At, Target->mapToGlobal(At), Qt::LeftButton,
                          Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Keys);
        QApplication::sendEvent(Target, &Event);
    }
    void ClickRow(int Row, Qt::KeyboardModifiers Keys = Qt::NoModifier) {
        Mouse(QEvent::MouseButtonPress, Row, Keys);
        Mouse(QEvent::MouseButtonRelease, Row, Keys);
    }
    void DoubleClickRow(int Row) {
        // Qt reports a double click as press, release, double click, release, so the row has
        // already had a full click when the double click arrives.
        ClickRow(Row);
        Mouse(QEvent::MouseButtonDblClick, Row);
        Mouse(QEvent::MouseButtonRelease, Row);
    }
};

TEST_F(UndoListTest, ListsEverySnapshotAndSelectsTheCurrentOne) {
    TakeThree();
    Form->show();
    QTableWidget& List = *Form->lvUndo;
    ASSERT_EQ(List.rowCount(), 3);
    EXPECT_EQ(RowTexts(List, 0), (std::vector<QString>{"Noname.tvx", "0", "1", "0"}));
    EXPECT_EQ(RowTexts(List, 1), (std::vector<QString>{"Clipboard", "7", "2", "1"}));
    // The path is cut to its last part, and the star marks the entry at Undo->Current. Places
    // count from 0, so the third entry is "2*".
    EXPECT_EQ(RowTexts(List, 2), (std::vector<QString>{"glider.rle", "42", "5", "2*"}));
    const TUndoEvent Events[] = {ueEDIT, ueOPEN, ueRUN};
    for (int Row = 0; Row < 3; ++Row)
        EXPECT_EQ(List.item(Row, ucEvent)->icon().cacheKey(), Form->imgLisImages[Events[Row]].cacheKey());
    // selectedItems counts cells, not rows: one whole row selected gives one item per column.
    ASSERT_EQ(List.selectedItems().size(), UndoColumnCount);
    EXPECT_EQ(List.selectedItems().first()->row(), 2);
    EXPECT_EQ(List.currentRow(), 2);
    EXPECT_EQ(Form->lblTest->text(), "i:2, c:3");
}

// However long the history and wherever the list was scrolled last time, the current row is
// in view when the list opens.
TEST_F(UndoListTest, TheCurrentRowIsInViewWhenTheListOpens) {
    Place({{0, 0}});
    for (int32_t I = 0; I < 200; ++I)
        ASSERT_TRUE(Undo->Snapshot(ueMANU));
    QTableWidget& List = *Form->lvUndo;
    // Covers a row in the middle, the last one and one near the top. 120 comes twice so that the
    // list also opens on an unchanged current row after being scrolled away from it.
    for (int32_t Current : {150, 199, 3, 120, 120}) {
        SCOPED_TRACE(Current);
        Undo->Current = Current;
        Form->show();
        const QRect Row = List.visualItemRect(List.item(Current, ucPlace));
        EXPECT_TRUE(List.viewport()->rect().contains(Row))
            << Row.top() << " in " << List.viewport()->height();
        List.scrollToBottom(); // where the user left it
        Form->close();
    }
}

TEST_F(UndoListTest, EveryEventHasAnImage) {
    for (const QIcon& Image : Form->imgLisImages)
        EXPECT_FALSE(Image.isNull());
}

TEST_F(UndoListTest, ShowingAgainRebuildsTheList) {
    TakeThree();
    Form->show();
    Form->close();
    Undo->Undo(); // stores the board as a fourth snapshot and goes back to the third
    Form->show();
    ASSERT_EQ(Form->lvUndo->rowCount(), 4);
    // The star stays on row 2, because the stored board is appended behind it as row 3 under
    // ueUNDO and the current place goes back to 2.
    EXPECT_EQ(Form->lvUndo->item(2, ucPlace)->text(), "2*");
    EXPECT_EQ(Form->lvUndo->item(3, ucPlace)->text(), "3");
    EXPECT_EQ(Form->lvUndo->item(3, ucEvent)->icon().cacheKey(), Form->imgLisImages[ueUNDO].cacheKey());
    EXPECT_EQ(Form->lblTest->text(), "i:2, c:4");
}

TEST_F(UndoListTest, AnEmptyHistoryShowsNothingAndGoToDoesNothing) {
    Form->show();
    EXPECT_EQ(Form->lvUndo->rowCount(), 0);
    EXPECT_EQ(Form->lblTest->text(), "i:-1, c:0");
    Form->btnGoToClick();
    EXPECT_EQ(Undo->Count(), 0);
    EXPECT_TRUE(Form->isVisible());
}

TEST_F(UndoListTest, GoToStoresThePresentPatternAndRestoresTheChosenSnapshot) {
    TakeThree();
    Board->ClearCells();
    Place({{10, 10}, {11, 10}});
    // Execute blocks until the dialog closes, so the clicks are queued beforehand and run inside
    // its event loop.
    QTimer::singleShot(0, Form.get(), [this] {
        ClickRow(1);
        Form->btnGoTo->click();
    });
    Form->Execute(); // returns when the dialog closes
    EXPECT_FALSE(Form->isVisible());
    ASSERT_EQ(Undo->Count(), 4);
    EXPECT_EQ(Undo->Items[3].Event, ueUNDO);
    EXPECT_EQ(Undo->Items[3].Population, 2);
    EXPECT_EQ(Undo->Current, 1);
    EXPECT_EQ(LivePoints(), (std::vector<TPoint>{{1, 1}, {2, 2}}));
    EXPECT_EQ(CycleNumber, 7);
    EXPECT_EQ(Main.CurrentFileName, "Clipboard");
}

TEST_F(UndoListTest, GoToAtTheLimitStillRestoresTheChosenSnapshot) {
    // With room for three, storing the board pushes out "Noname.tvx" and "Clipboard" moves from
    // place 1 to 0. The entry is therefore checked by its name, since the old index would now
    // point at the glider.
    Undo->MaxUndoSteps = 3;
    TakeThree();
    Board->ClearCells();
    Place({{10, 10}});
    Form->show();
    ClickRow(1);
    Form->btnGoToClick(); // the snapshot of the board drops the oldest entry first
    ASSERT_EQ(Undo->Count(), 3);
    EXPECT_EQ(Undo->Items[Undo->Current].FileName, "Clipboard");
    EXPECT_EQ(LivePoints(), (std::vector<TPoint>{{1, 1}, {2, 2}}));
}

TEST_F(UndoListTest, GoingToTheMarkedSnapshotAddsOneMore) {
    TakeThree();
    Form->show();
    Form->lvUndoDblClick(); // the current row is selected on showing
    EXPECT_EQ(Undo->Count(), 4);
    EXPECT_EQ(Undo->Current, 2);
    EXPECT_EQ(Board->Population, 5);
}

TEST_F(UndoListTest, GoToFollowsTheClicksAcrossShowings) {
    TakeThree();
    EXPECT_FALSE(Form->btnGoTo->isEnabled());
    Form->show();
    EXPECT_FALSE(Form->btnGoTo->isEnabled()) << "showing selects a row but leaves the button";
    ClickRow(0);
    EXPECT_TRUE(Form->btnGoTo->isEnabled());
    ClickRow(0, Qt::ControlModifier); // takes the row out of the selection
    EXPECT_TRUE(Form->lvUndo->selectedItems().isEmpty());
    EXPECT_FALSE(Form->btnGoTo->isEnabled());
    ClickRow(1);
    Form->close();
    Form->show();
    // The button keeps the state that the last click gave it; closing and showing again does not
    // reset it.
    EXPECT_TRUE(Form->btnGoTo->isEnabled());
}

TEST_F(UndoListTest, ADoubleClickGoesEvenWhileGoToIsDisabled) {
    TakeThree();
    Form->show();
    ASSERT_FALSE(Form->btnGoTo->isEnabled());
    // With nothing selected, the press below is what chooses row 0. No release is sent, so the
    // button stays disabled and the double click has to work without it.
    Form->lvUndo->clearSelection();
    Mouse(QEvent::MouseButtonPress, 0); // chooses the row; only the release counts as a click
    Mouse(QEvent::MouseButtonDblClick, 0);
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(Undo->Current, 0);
    EXPECT_EQ(LivePoints(), (std::vector<TPoint>{{0, 0}}));
}

TEST_F(UndoListTest, DoubleClickingARowGoesToIt) {
    TakeThree();
    Form->show();
    DoubleClickRow(0);
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(Undo->Current, 0);
}

TEST_F(UndoListTest, CancelEscAndCloseChangeNothing) {
    TakeThree();
    const std::function<void()> Closers[] = {
        [this] { Form->cmdCancel->click(); },
        [this] {
            QKeyEvent Esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
            QApplication::sendEvent(Form->lvUndo, &Esc);
        },
        [this] { Form->close(); },
    };
    for (const auto& Closer : Closers) {
        // The same form is shown again for each way of closing, so each must leave it fit to be
        // reopened.
        Form->show();
        Closer();
        EXPECT_FALSE(Form->isVisible());
        EXPECT_EQ(Undo->Count(), 3);
        EXPECT_EQ(Undo->Current, 2);
    }
}

TEST_F(UndoListTest, AClickOnTheHiddenLabelShowsIt) {
    // The label is hidden by painting its text in its own background colour; the click changes the
    // text to black.
    const QColor Face = Form->lblTest->palette().color(QPalette::Window);
    EXPECT_EQ(Form->lblTest->palette().color(QPalette::WindowText), Face);
    QMouseEvent Press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent Release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Form->lblTest, &Press);
    QApplication::sendEvent(Form->lblTest, &Release);
    EXPECT_EQ(Form->lblTest->palette().color(QPalette::WindowText), QColor(Qt::black));
}

// Installed, the help is in the data folder beside the program folder, and the help
// window opens it at the topic.
TEST_F(UndoListTest, HelpOpensTheUndoTopicInTheHelpWindow) {
    namespace fs = std::filesystem;
    const fs::path Dir = fs::path(TUiEnvironment::ConfigDir) / "undo-help";
    const fs::path Page = Dir / "share" / "tessra" / "help" / "Tessra.html";
    fs::create_directories(Dir / "bin");
    fs::create_directories(Page.parent_path());
    Main.ProgramDir = (Dir / "bin").string() + "/";
    // The filler before the heading pushes the topic below the first screenful, so the scroll bar
    // must leave 0 to reach it.
    std::string Filler;
    for (int Line = 0; Line < 200; ++Line)
        Filler += "<p>Line " + std::to_string(Line) + "</p>";
    std::ofstream(Page) << "<html><body>" + Filler + "<h2 id=\"ID_UI_UNDO\">Undo</h2>" + Filler +
                               "</body></html>";
    Form->cmdHelp->click();
    QTextBrowser* Browser = HelpBrowser();
    ASSERT_NE(Browser, nullptr);
    EXPECT_TRUE(Browser->isVisible());
    EXPECT_EQ(Browser->source().fragment(), "ID_UI_UNDO");
    EXPECT_EQ(fs::path(Browser->source().toLocalFile().toStdString()), Page);
    // The topic, far down the page, is what the window shows.
    EXPECT_GT(Browser->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(Boxes.Shown.empty());
    Browser->window()->close();

    // With the page gone, the second click must end in a message box. The path in its text is the
    // one directly under the program folder, not the share folder used above.
    fs::remove_all(Dir);
    Form->cmdHelp->click();
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "The help file " + Main.ProgramDir + "help/Tessra.html was not found.");
}
