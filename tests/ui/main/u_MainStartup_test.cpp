/*
 * Runs the main window on prepared settings and checks what reaches the window, the board, the
 * undo history and the file options, and what is written back. A test stores values with Put,
 * calls Start to have them read, and looks at the live objects or calls Stop, which writes the
 * settings that Stored then reads. Put must come before the window is made, and Stop writes only
 * for a window that was started. Tests that loop over a table call SetUp for each row, so that no
 * row sees the values of the row before.
 */
#include "UiFixture.h"

#include "u_Board.h"
#include "u_InOut.h"
#include "u_MainGlobals.h"
#include "u_Undo.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>

#include <climits>

TEST_F(MainWindowTest, AnEmptyStoreOpensTheDefaultWindow) {
    Start();
    EXPECT_EQ(Main->size(), QSize(640, 480));
    EXPECT_EQ(Main->pos(), QPoint(0, 0));
    // The second blank stands where the asterisk of a modified pattern goes.
    EXPECT_EQ(Main->windowTitle(), "Tessra v.1.24a -  Noname.tvx");
    EXPECT_EQ(Main->FileName(), "Noname.tvx");
    // Bars are numbered from 1. The cast to int makes a failure print the number, as a uint8_t
    // would be printed as a character.
    for (uint8_t Bar = 1; Bar <= 7; ++Bar)
        EXPECT_TRUE(Main->GetBarVisible(Bar)) << int(Bar);
    EXPECT_EQ(Board->GetSize(), 600);
    EXPECT_EQ(Board->CellSize, 7);
    EXPECT_EQ(Board->GetCellShape(), 1);
    EXPECT_EQ(Main->GetInterval(), 0);
    // The offscreen screen is deeper than 8 bits: the high-colour defaults.
    EXPECT_EQ(BackColor, 0x000000u);
    // The same values are written to the store in decimal: 0x00FFFF as 65535 and 0x0000FF as 255.
    EXPECT_EQ(CellColors[1], 0x00FFFFu);
    EXPECT_EQ(CellColors[8], 0x0000FFu);
}

TEST_F(MainWindowTest, AnEmptyStoreIsWrittenBackWithTheDefaults) {
    Start();
    Stop();
    struct TRow {
        const char* Section;
        const char* Name;
        const char* Value;
    };
    // These are the texts the store holds after a run in which nothing was changed. Flags are "0"
    // or "1" and colours are decimal, so GridColor "64" is 0x000040. A changed default has to be
    // changed here too.
    const TRow Rows[] = {
        {"Settings", "UpdateInterval", "0"},
        {"Settings", "Sound", "1"},
        {"Settings", "ReloadLast", "1"},
        {"Settings", "NewRndFills", "20"},
        {"Settings", "RndFillClears", "1"},
        {"Settings", "OpenAction", "1"},
        {"Settings", "AutoFit", "0"},
        {"Settings", "SelReplace", "1"},
        {"Settings", "SelDrop", "1"},
        {"Settings", "ConfirmNew", "0"},
        {"Settings", "NumRecentFiles", "10"},
        {"Settings", "WLifeSymmetry", "1"},
        {"Settings", "InitialCursorMode", "0"},
        {"Settings", "LastFile", "Noname.tvx"},
        {"InOut", "MakeBAK", "1"},
        {"InOut", "SaveSpeed", "0"},
        {"InOut", "SaveBSize", "1"},
        {"InOut", "SaveWrap", "1"},
        {"InOut", "SaveCColors", "0"},
        {"Undo", "ResetOnNew", "1"},
        {"Undo", "MaxUndoSteps", "200"},
        {"Undo", "UndoSnapTime", "60"},
        {"Undo", "UndoSnapCycles", "500"},
        {"Undo", "Event_RUN", "1"},
        {"Undo", "Event_RUN1", "0"},
        {"Undo", "Event_RUNN", "1"},
        {"Undo", "Event_CYCL", "1"},
        {"Undo", "Event_TIME", "0"},
        {"Undo", "Event_EDIT", "1"},
        {"Undo", "Event_SELE", "1"},
        {"Undo", "Event_MOVE", "1"},
        {"Undo", "Event_RAND", "1"},
        {"Undo", "Event_UNDO", "1"},
        {"Undo", "Event_RULE", "1"},
        {"Undo", "Event_OPEN", "1"},
        {"Undo", "Event_NEW", "1"},
        {"Undo", "Event_MANU", "1"},
        {"Colors", "BackColor", "0"},
        {"Colors", "GridColor", "64"},
        {"Colors", "GridBoldColor", "66403"},
        {"Colors", "CellColor01", "65535"},
        {"Colors", "CellColor04", "37887"},
        {"Colors", "CellColor08", "255"},
        {"Colors", "MaxColors", "2"},
        {"Colors", "GenColorsFrom", "65535"},
        {"Colors", "GenColorsTo", "255"},
        {"Layout", "FormWidth", "640"},
        {"Layout", "FormHeight", "480"},
        {"Layout", "FormTop", "0"},
        {"Layout", "FormLeft", "0"},
        {"Layout", "Visible_FILMGR", "1"},
        {"Layout", "Visible_STTBAR", "1"},
        {"Board", "SizeX", "600"},
        {"Board", "Wrap", "0"},
        {"Board", "ShowGrid", "1"},
        {"Board", "ShowBoldLines", "1"},
        {"Board", "BoldLinesStep", "5"},
        {"Cells", "MaxBestFitCellSize", "11"},
        {"Cells", "CellSize", "7"},
        {"Cells", "CellShape", "1"},
    };
    for (const TRow& Row : Rows)
        EXPECT_EQ(Stored(Row.Section, Row.Name), Row.Value) << Row.Section << "/" << Row.Name;
    // The toolbar state is a block of data from the toolkit, so only its presence is checked.
    EXPECT_FALSE(Stored("Toolbars", "State").isEmpty());
}

// What a stored value is read as, seen in what the end of the run writes back.
TEST_F(MainWindowTest, StoredValuesAreCheckedOnReading) {
    // Stored is put before the start and Written is expected after the stop. Values that are not
    // numbers give the default ("12a" gives 20), but blanks around a number are ignored (" 35 "
    // gives 35). A flag other than 0 is written as 1. OpenAction keeps its low byte: 258 - 256 =
    // 2. A negative interval loses its sign, and -2147483648, whose positive does not fit in 32
    // bits, becomes 2147483647.
    struct TRow {
        const char* Section;
        const char* Name;
        const char* Stored;
        const char* Written;
    };
    // Out-of-range values are treated differently by setting. CellSize 22 falls back to the
    // default 7, NumRecentFiles 31 becomes 15 although an empty store gives 10, and SizeX is
    // brought to the nearest limit, 20 or 1500. For the window, 800 pixels less a frame of 2 on
    // both sides leave 796, and a window 640 wide can start no further right than 800 - 640 - 4 =
    // 156.
    const TRow Rows[] = {
        {"Settings", "InitialCursorMode", "4", "0"},
        {"Settings", "InitialCursorMode", "-1", "0"},
        {"Settings", "InitialCursorMode", "3", "3"},
        {"Cells", "CellSize", "0", "7"},
        {"Cells", "CellSize", "22", "7"},
        {"Cells", "CellSize", "6", "6"},
        {"Cells", "CellShape", "5", "1"},
        {"Cells", "CellShape", "4", "4"},
        {"Settings", "NumRecentFiles", "31", "15"},
        {"Settings", "NumRecentFiles", "-1", "15"},
        {"Settings", "NumRecentFiles", "0", "0"},
        {"Settings", "OpenAction", "258", "2"},
        {"Settings", "Sound", "2", "1"},
        {"Settings", "Sound", "0", "0"},
        {"Settings", "Sound", "yes", "1"},
        {"Settings", "NewRndFills", "12a", "20"},
        {"Settings", "NewRndFills", " 35 ", "35"},
        {"Settings", "NewRndFills", "-7", "-7"},
        {"Settings", "UpdateInterval", "-50", "50"},
        {"Settings", "UpdateInterval", "-2147483648", "2147483647"},
        {"Board", "SizeX", "615", "600"},
        {"Board", "SizeX", "5", "20"},
        {"Board", "SizeX", "99999", "1500"},
        {"Colors", "MaxColors", "9", "8"},
        {"Colors", "MaxColors", "0", "1"},
        {"Colors", "BackColor", "16711680", "16711680"},
        {"Board", "BoldLinesStep", "0", "5"},
        {"Board", "BoldLinesStep", "-3", "5"},
        {"Board", "BoldLinesStep", "10", "10"},
        {"Layout", "FormWidth", "0", "640"},
        {"Layout", "FormHeight", "-20", "480"},
        {"Layout", "FormLeft", "-5000", "0"},
        {"Layout", "FormTop", "40", "40"},
        // The whole frame, 2 pixels a side on the offscreen platform, no larger than the
        // offscreen screen's 800 x 800, and inside it.
        {"Layout", "FormWidth", "100000", "796"},
        {"Layout", "FormHeight", "100000", "796"},
        {"Layout", "FormLeft", "700", "156"},
        {"Layout", "FormTop", "-300", "0"},
        {"Undo", "UndoSnapCycles", "0", "500"},
        {"Undo", "UndoSnapCycles", "-4", "500"},
        {"Undo", "UndoSnapCycles", "7", "7"},
        {"Undo", "UndoSnapTime", "0", "0"},
        {"Undo", "MaxUndoSteps", "0", "0"},
        {"Undo", "Event_TIME", "1", "1"},
        {"Undo", "Event_RUN1", "5", "1"},
        {"InOut", "SaveSpeed", "1", "1"},
        {"InOut", "SaveWrap", "x", "1"},
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(std::string(Row.Section) + "/" + Row.Name + " = \"" + Row.Stored + "\"");
        // Several rows use the same key, and a row that puts only FormLeft relies on the default
        // width, so each row needs a fresh store.
        SetUp();
        Put(Row.Section, Row.Name, Row.Stored);
        // Nothing happens between start and stop, so a difference between Stored and Written comes
        // from the reading and writing alone.
        Start();
        Stop();
        EXPECT_EQ(Stored(Row.Section, Row.Name), Row.Written);
    }
}

// A window manager places a window where it is first mapped: the stored bounds are the
// window's before it is shown, the empty store's as well, which may not be left to the
// window manager's choice.
TEST_F(MainWindowTest, TheWindowHasItsStoredBoundsBeforeItIsShown) {
    // A null Left marks the row that runs on an empty store, where position and width must be the
    // defaults.
    struct TRow {
        const char* Left;
        const char* Top;
        QPoint Placed;
    };
    for (const TRow& Row : {TRow{"50", "40", {50, 40}}, TRow{nullptr, nullptr, {0, 0}}}) {
        SetUp();
        if (Row.Left) {
            Put("Layout", "FormLeft", Row.Left);
            Put("Layout", "FormTop", Row.Top);
            Put("Layout", "FormWidth", "500");
        }
        // The window is constructed directly, without Start, because the bounds have to be in
        // place before it is shown.
        Main = std::make_unique<TfrmMain>();
        EXPECT_EQ(Main->pos(), Row.Placed);
        EXPECT_EQ(Main->width(), Row.Left ? 500 : 640);
        // Qt sets this attribute when a window is given a position. Without it, the position is
        // left to the window manager, even if pos() happens to read 0, 0.
        EXPECT_TRUE(Main->testAttribute(Qt::WA_Moved));
        Main.reset();
    }
}

// Each value put here differs from the default, so finding it in its target proves that it was
// read and passed on.
TEST_F(MainWindowTest, StoredValuesReachTheirTargets) {
    Put("Undo", "Event_CYCL", "0");
    Put("Undo", "Event_TIME", "1");
    Put("Undo", "ResetOnNew", "0");
    Put("Undo", "UndoSnapCycles", "40");
    Put("InOut", "SaveSpeed", "1");
    Put("InOut", "SaveBSize", "0");
    Put("Board", "SizeX", "200");
    Put("Board", "Wrap", "1");
    Put("Cells", "CellSize", "3");
    Put("Colors", "MaxColors", "5");
    Put("Settings", "UpdateInterval", "100");
    Start();
    EXPECT_EQ(Board->GetSize(), 200);
    EXPECT_TRUE(Board->Wrap);
    EXPECT_EQ(Board->CellSize, 3);
    EXPECT_EQ(Board->MaxColors, 5);
    EXPECT_EQ(Main->GetInterval(), 100);
    EXPECT_EQ(Text("sttFldSpeed"), "S:100");
    // Size, cell size, wrap and colour count all appear in this one field, so it also shows that
    // the status bar was filled after the settings were applied.
    EXPECT_EQ(Text("sttFldBoard"), "B:200x200  S=3  W=1  C=5");
    EXPECT_FALSE(Undo->GetEventEnabled(ueCYCL));
    EXPECT_TRUE(Undo->GetEventEnabled(ueTIME));
    // RUN, RUN1 and SaveWrap were not stored: they must keep their defaults next to neighbours
    // that were changed.
    EXPECT_TRUE(Undo->GetEventEnabled(ueRUN));
    EXPECT_FALSE(Undo->GetEventEnabled(ueRUN1));
    EXPECT_FALSE(Undo->ResetOnNew);
    EXPECT_EQ(Undo->SnapCycles, 40);
    EXPECT_TRUE(InOut->SaveSpeed);
    EXPECT_FALSE(InOut->SaveBSize);
    EXPECT_TRUE(InOut->SaveWrap);
}

// Stop on a window that was only constructed must leave the store without a single key. If it
// wrote here, a start that was given up early would replace the user's settings.
TEST_F(MainWindowTest, AWindowThatNeverStartedWritesNothing) {
    Main = std::make_unique<TfrmMain>();
    Stop();
    EXPECT_TRUE(Store().allKeys().isEmpty());
}

TEST_F(MainWindowTest, BarsStayAsTheUserLeftThem) {
    Start();
    Find<QAction>("cmdViewSttBar")->trigger();
    Find<QAction>("cmdViewFileMgr")->trigger();
    Find<QAction>("cmdViewTlbLife")->trigger();
    EXPECT_FALSE(Main->GetBarVisible(6));
    EXPECT_FALSE(Find<QAction>("cmdViewSttBar")->isChecked());
    // Stop writes the state of the bars, and the second Start below reads it from the same store.
    // A SetUp between them would lose it.
    Stop();
    EXPECT_EQ(Stored("Layout", "Visible_STTBAR"), "0");
    EXPECT_EQ(Stored("Layout", "Visible_FILMGR"), "0");

    Start();
    // isHidden tells whether the widget itself was hidden, whereas isVisible would also depend on
    // its parents being shown.
    EXPECT_TRUE(Find<QStatusBar>("pnlSttBar")->isHidden());
    EXPECT_TRUE(Find<QWidget>("pnlFileMgr")->isHidden());
    EXPECT_TRUE(Find<QToolBar>("tlbLife")->isHidden());
    // A toolbar that was not touched must still be there, which rules out that the restore hides
    // them all.
    EXPECT_FALSE(Find<QToolBar>("tlbStandard")->isHidden());
    EXPECT_FALSE(Find<QAction>("cmdViewSttBar")->isChecked());
    EXPECT_FALSE(Find<QAction>("cmdViewFileMgr")->isChecked());
    EXPECT_FALSE(Find<QAction>("cmdViewTlbLife")->isChecked());
    EXPECT_TRUE(Find<QAction>("cmdViewTlbView")->isChecked());
}

TEST_F(MainWindowTest, TheViewMenuFollowsAToolbarClosedOnItsOwn) {
    Start();
    auto* Bar = Find<QToolBar>("tlbEdit");
    // Hiding the bar directly goes past the menu command, so the command's check mark does not
    // have to know of it yet.
    Bar->hide();
    // The menu is not opened in the test, so its signal is emitted by hand. The check marks must
    // agree with the bars by the time it has been handled.
    emit Find<QMenu>("mnuView")->aboutToShow();
    QAction* Item = Find<QAction>("cmdViewTlbEdit");
    EXPECT_FALSE(Item->isChecked());
    // The item is unchecked now, so triggering it must check it and bring the bar back. With a
    // stale mark the first click would seem to do nothing.
    Item->trigger();
    EXPECT_FALSE(Bar->isHidden());
    EXPECT_TRUE(Item->isChecked());
}
