// The services of the main window that the engine calls, the error report at the
// event loop, and starting another program.
#include "UiFixture.h"

#include "u_Board.h"
#include "u_Icons.h"
#include "u_Life.h"
#include "u_Undo.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QThread>
#include <QToolButton>

#include <chrono>
#include <stdexcept>

// The test calls no refresh of its own: SetGameType alone has to bring the field, its tooltip and
// both colour commands up to date. The first two games switch the colour commands off and the last
// two must switch them on again, so the check covers both directions.
TEST_F(MainWindowTest, TheGameFieldAndTheColourCountFollowTheGame) {
    Start();
    struct TCase {
        TGameType Game;
        const char* Name;
        bool Colors;
    };
    for (const TCase& Case : {TCase{gtGenerations, "Generations", false},
                              {gtWeightedLife, "Weighted Life", false},
                              {gtVoteForLife, "Vote for Life", true},
                              {gtLife, "Life", true}}) {
        Life->SetGameType(Case.Game);
        EXPECT_EQ(Text("sttFldGame"), Case.Name);
        EXPECT_EQ(Find<QLabel>("sttFldGame")->toolTip(), QString("Game ") + Case.Name);
        EXPECT_EQ(Find<QAction>("btnCntOfColors")->isEnabled(), Case.Colors) << Case.Name;
        // A submenu has its enabled state in its menuAction, which is the entry the user sees in
        // the parent menu.
        EXPECT_EQ(Find<QMenu>("cmdCntOfColors")->menuAction()->isEnabled(), Case.Colors) << Case.Name;
    }
}

TEST_F(MainWindowTest, TheUndoCommandsFollowTheHistory) {
    // The three flags are separate because the groups part ways: with a single snapshot undo and
    // the history commands are on while redo is still off.
    auto Expect = [&](bool CanUndo, bool CanRedo, bool Any) {
        for (const char* Name : GroupControls(UndoCommands(), TEnableGroup::CanUndo, {"btnUndo"}))
            EXPECT_EQ(Find<QAction>(Name)->isEnabled(), CanUndo) << Name;
        for (const char* Name : GroupControls(UndoCommands(), TEnableGroup::CanRedo, {"btnRedo"}))
            EXPECT_EQ(Find<QAction>(Name)->isEnabled(), CanRedo) << Name;
        for (const char* Name : GroupControls(UndoCommands(), TEnableGroup::WithHistory, {"btnUndoToCycle"}))
            EXPECT_EQ(Find<QAction>(Name)->isEnabled(), Any) << Name;
    };
    Start();
    {
        SCOPED_TRACE("an empty history");
        Expect(false, false, false);
    }
    Board->SetCell(0, 0, 1); // an empty board takes no snapshot
    ASSERT_TRUE(Undo->Snapshot(ueMANU));
    {
        SCOPED_TRACE("one snapshot, the current one");
        Expect(true, false, true);
    }
    Board->SetCell(1, 0, 1);
    ASSERT_TRUE(Undo->Snapshot(ueMANU));
    // One step back leaves both directions open, the only state in this test with all three groups
    // enabled.
    Undo->Undo();
    {
        SCOPED_TRACE("after an undo");
        Expect(true, true, true);
    }
    Undo->Clear();
    {
        SCOPED_TRACE("a cleared history");
        Expect(false, false, false);
    }
}

TEST_F(MainWindowTest, TheCellSizeCommandsShowTheSize) {
    Start();
    // Joins the names of all checked items, so a second item left checked would show up as "a,b"
    // and fail the comparison. An empty string means that no item is checked.
    auto Checked = [this] {
        QStringList Names;
        for (QAction* Item : Find<QMenu>("popCellSize")->actions())
            if (Item->isChecked()) Names << Item->objectName();
        return Names.join(',').toStdString();
    };
    EXPECT_EQ(Checked(), "cmdCellSize07");
    Board->SetCellSize(21);
    EXPECT_EQ(Checked(), "cmdCellSize21");
    EXPECT_EQ(Find<QToolButton>("btnCellBigger")->toolTip(), "Bigger cells (21)");
    EXPECT_EQ(Find<QToolButton>("btnCellSmaller")->toolTip(), "Smaller cells (21)");
    // A size off the ladder checks no item.
    Board->SetCellSize(6);
    EXPECT_EQ(Checked(), "");
    EXPECT_EQ(Find<QToolButton>("btnCellBigger")->toolTip(), "Bigger cells (6)");
}

TEST_F(MainWindowTest, TheShapeCommandsShowTheShape) {
    Start();
    // QIcon has no equality operator, so two icons are compared by the 16 pixel image they draw.
    auto Glyph = [](const QIcon& Icon) { return Icon.pixmap(16).toImage(); };
    const char* Items[] = {"cmdShpBigSqr", "cmdShpSmlSqr", "cmdShpBigCir", "cmdShpBigRtg"};
    const char* Glyphs[] = {"BitBtnBigSqr", "BitBtnSmlSqr", "BitBtnBigCir", "BitBtnBigRtg"};
    // Shapes count from 1 and the arrays from 0, hence I + 1 and Shape - 1. The order ends with 2
    // on purpose: Glyphs[1], "BitBtnSmlSqr", is then the glyph that the check after the loop
    // expects to find unchanged.
    for (TCellShape Shape : {1, 3, 4, 2}) {
        Board->SetCellShape(Shape, false);
        for (int I = 0; I < 4; ++I)
            EXPECT_EQ(Find<QAction>(Items[I])->isChecked(), I + 1 == Shape) << Items[I];
        EXPECT_EQ(Glyph(Find<QAction>("btnCmbCellShape")->icon()), Glyph(MakeIcon(Glyphs[Shape - 1])));
        EXPECT_EQ(Glyph(Find<QAction>("cmdCellShape")->icon()), Glyph(MakeIcon(Glyphs[Shape - 1])));
    }
    // Another shape value leaves the button's glyph as it was.
    Board->SetCellShape(5, false);
    EXPECT_EQ(Glyph(Find<QAction>("btnCmbCellShape")->icon()), Glyph(MakeIcon("BitBtnSmlSqr")));
    for (const char* Item : Items)
        EXPECT_FALSE(Find<QAction>(Item)->isChecked()) << Item;
}

namespace {
// Throws on whatever event it gets, standing in for a handler that fails.
class TThrowingObject : public QObject {
  public:
    bool event(QEvent*) override { throw std::runtime_error("disk on fire"); }
};
} // namespace

// sendEvent passes through the application's notify, where the exception has to be caught: the
// event counts as not handled and the exception's text goes to a message box. No window is
// started, so the report must work without one.
TEST_F(MainWindowTest, AnErrorInAnEventIsShownAndGoesNoFurther) {
    TThrowingObject Object;
    QEvent Event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&Object, &Event));
    // ASSERT ends the test here if no box was shown, since the next lines index Shown[0].
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "disk on fire");
    EXPECT_EQ(Boxes.Shown[0].Icon, TMsgIcon::Error);
}

// The parameters reach the program as one argument: no shell splits or reads them.
TEST_F(MainWindowTest, AProgramGetsItsParametersAsOneArgument) {
    Start();
    const std::string Output = TUiEnvironment::ConfigDir + "/files/args.txt";
    // A shell would split this at the blanks and the semicolon and replace $(echo y), so the text
    // arrives unchanged only if no shell touches it.
    const std::string Tricky = "/tmp/a file; rm -rf x $(echo y).tvx";
    // A record left by an earlier run could otherwise pass for this one's.
    QFile::remove(QString::fromStdString(Output));
    Main->RunProgram(ArgumentRecorder(Output), Tricky, "", 5);
    EXPECT_EQ(Recorded(Output), (QStringList{"1", QString::fromStdString(Tricky)}));
    QFile::remove(QString::fromStdString(Output));
}
