/*
 * Drives the undo commands through the window's actions and checks what they do to the lattice,
 * the floating cells, the bounding boxes, the run and the enabled commands. A test draws with
 * Live, has a snapshot taken by a command, changes the board and then steps through the history.
 * Board, Undo and Selection are shared objects, so loops clear them before each round. Stepping
 * back or forth and clearing the list end a run, while adding a snapshot or opening the list
 * leaves it going.
 */
#include "BoardFixture.h"

#include "u_UndoList.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <functional>
#include <vector>

namespace {
const std::initializer_list<TPoint> Here = {{0, 0}, {1, 0}, {2, 0}};
// In another block column and row than Here.
const std::initializer_list<TPoint> FarAway = {{40, 40}, {41, 41}};
} // namespace

// Adds to the board fixture short ways to trigger and query commands, and two patterns far enough
// apart that a box left over from one cannot pass for the other's.
class UndoCommandsTest : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        // Some events take no snapshot by default, RUN1 and TIME among them. With all of them on,
        // the steps a test counts do not depend on the settings.
        for (TUndoEvent Event = 0; Event < UndoEventCount; ++Event)
            Undo->SetEventEnabled(Event, true);
    }
    void Trigger(const char* Name) { Find<QAction>(Name)->trigger(); }
    bool Enabled(const char* Name) { return Find<QAction>(Name)->isEnabled(); }
    static TRect BlocksOf(std::initializer_list<TPoint> Cells) {
        // The rectangle starts inside out, so the first cell sets all four sides. Right and Bottom
        // are the last block, not the one after it, and an empty list returns the start value.
        TRect R{TBoard::BlockLimit, TBoard::BlockLimit, 0, 0};
        for (const TPoint& C : Cells) {
            int32_t BI, BJ;
            Board->CellToBlock(C.X, C.Y, BI, BJ);
            R = {std::min(R.Left, BI), std::min(R.Top, BJ), std::max(R.Right, BI), std::max(R.Bottom, BJ)};
        }
        return R;
    }
    // Here, kept by Add to undo, then FarAway drawn in its place.
    void KeepHereThenDrawFarAway() {
        Live(Here);
        Trigger("cmdUndoAddManually");
        Board->ClearCells();
        Live(FarAway);
    }
};

TEST_F(UndoCommandsTest, TheUndoCommandsFollowTheHistory) {
    struct TRow {
        int32_t Count, Current;
        bool Undo, Redo, ToCycle;
    };
    // In these rows undo is on when Current is above 0 or at the last entry, and redo when entries
    // follow Current. That is why a lone snapshot (1, 0) can be undone but the older of two (2, 0)
    // cannot.
    for (const TRow& R : {TRow{0, -1, false, false, false},
                          {1, 0, true, false, true},
                          {2, 1, true, false, true},
                          {2, 0, false, true, true},
                          {3, 1, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << R.Count << " snapshots, current " << R.Current);
        // The history is set by hand with blank entries, which brings up any state without
        // drawing. Nothing announces the change, so UpdateUndoCommands is called directly.
        Undo->Items.assign(R.Count, TUndoEntry{});
        Undo->Current = R.Current;
        Main->UpdateUndoCommands();
        for (const char* Name : GroupControls(UndoCommands(), TEnableGroup::CanUndo, {"btnUndo"}))
            EXPECT_EQ(Enabled(Name), R.Undo) << Name;
        for (const char* Name : GroupControls(UndoCommands(), TEnableGroup::CanRedo, {"btnRedo"}))
            EXPECT_EQ(Enabled(Name), R.Redo) << Name;
        for (const char* Name : GroupControls(UndoCommands(), TEnableGroup::WithHistory, {"btnUndoToCycle"}))
            EXPECT_EQ(Enabled(Name), R.ToCycle) << Name;
        for (const char* Name : GroupControls(UndoCommands(), TEnableGroup::Always, {"btnUndoAddManually"}))
            EXPECT_TRUE(Enabled(Name)) << Name;
    }
    // Takes the blank entries away, as they hold no pattern to go back to.
    Undo->Clear();
}

TEST_F(UndoCommandsTest, UndoAndRedoStopTheRunAndDrawTheBoxesTight) {
    KeepHereThenDrawFarAway();
    // Each round ends with a Redo to FarAway, so the next command starts from the same board.
    for (const char* Name : {"cmdUndo", "cmdUndo1", "btnUndo"}) {
        SCOPED_TRACE(Name);
        Main->SetIsRunning(true);
        Trigger(Name);
        EXPECT_FALSE(Main->IsRunning());
        EXPECT_EQ(Board->GetCell(0, 0), 1);
        EXPECT_EQ(Board->GetCell(40, 40), 0);
        // The sides are inclusive: cells 0 to 2 in row 0 give 0, 0, 2, 0. A box merely widened
        // from the pattern before would still reach 41.
        EXPECT_EQ(CellBox, (TRect{0, 0, 2, 0}));
        EXPECT_EQ(BlockBox, BlocksOf(Here));

        // Undo has stopped the run, so it is set going again to see that Redo stops it too.
        Main->SetIsRunning(true);
        Trigger("cmdRedo");
        EXPECT_FALSE(Main->IsRunning());
        EXPECT_EQ(Board->GetCell(0, 0), 0);
        EXPECT_EQ(Board->GetCell(41, 41), 1);
        EXPECT_EQ(CellBox, (TRect{40, 40, 41, 41}));
        EXPECT_EQ(BlockBox, BlocksOf(FarAway));
    }
}

TEST_F(UndoCommandsTest, UndoAllCyclesGoesBackToTheFirstSnapshot) {
    KeepHereThenDrawFarAway();
    Trigger("cmdUndoAddManually");
    Live({{-5, -5}});
    Main->SetIsRunning(true);
    Trigger("cmdUndoAllCycles");
    EXPECT_FALSE(Main->IsRunning());
    // The count alone would not do: FarAway with the extra cell also has 3 cells. The block box on
    // the next line tells the two apart.
    EXPECT_EQ(Board->Population, 3);
    EXPECT_EQ(BlockBox, BlocksOf(Here));
}

// An action that leaves no live cell: the first Undo goes back to the pattern just before it,
// the next one step further, and Redo comes back to the empty board. Floating cells are not
// live cells: lifting everything empties the board as far as the history is concerned.
TEST_F(UndoCommandsTest, UndoAfterAnActionThatEmptiedTheBoardGoesBackOneStep) {
    // Each entry is a name for the trace and the commands that leave no live cell on the lattice.
    const std::pair<const char*, std::vector<const char*>> Actions[] = {
        {"select all, cut", {"cmdSelectAll", "cmdClipbrdCut"}},
        {"select all, clear", {"cmdSelectAll", "cmdSelClear"}},
        {"select all", {"cmdSelectAll"}},
        {"a run that dies out", {"cmdRunOnce"}},
    };
    for (const auto& [Name, Commands] : Actions) {
        SCOPED_TRACE(Name);
        Undo->Clear();
        // The row before can end with cells still floating. The selection is closed first, so that
        // whatever this leaves on the board goes with ClearCells.
        Selection->SetActive(false);
        Board->ClearCells();
        Live({{0, 0}});
        Trigger("cmdUndoAddManually");
        Live({{40, 40}}); // two lone cells, which die in one generation
        for (const char* Command : Commands)
            Trigger(Command);
        ASSERT_EQ(Board->Population, 0);
        // The four counts are compared in one go, so a failure shows the whole path. The snapshot
        // had 1 cell and the board before the action 2: Undo gives 2, then 1, and Redo gives 2,
        // then 0.
        std::vector<int32_t> Shown;
        for (const char* Command : {"cmdUndo", "cmdUndo", "cmdRedo", "cmdRedo"}) {
            Trigger(Command);
            Shown.push_back(Board->Population);
        }
        EXPECT_EQ(Shown, (std::vector<int32_t>{2, 1, 2, 0}));
    }
    Selection->SetActive(false);
}

// Undo and Redo bring back what the screen showed: the lattice and the cells floating over it.
TEST_F(UndoCommandsTest, UndoAndRedoShowWhatWasOnTheScreen) {
    // The counts are those expected after Act has run.
    struct TStep {
        std::function<void()> Act;
        int32_t Lattice, Floating; // -1: not looked at
    };
    // Makes a step out of a command name. The name is captured by value because the step runs long
    // after Do has returned.
    auto Do = [this](const char* Name) { return [this, Name] { Trigger(Name); }; };
    struct TRow {
        const char* What;
        std::vector<TStep> Steps;
    };
    const TRow Rows[] = {
        // Redo returns to the mirrored cells still floating, again and again.
        {"select all, mirror",
         {{Do("cmdSelectAll"), 0, 5},
          {Do("cmdSelMirrorH"), 0, 5},
          {Do("cmdUndo"), 5, 0},
          {Do("cmdRedo"), 0, 5},
          {Do("cmdUndo"), 5, 0},
          {Do("cmdRedo"), 0, 5},
          {[this] {
               Trigger("cmdModeEdit"); // drops them
               // Mirroring in columns 0 to 3 takes x to 3 - x: the cell at 0, 0 lands on 3, 0, and
               // its old place stays empty because 3, 0 was dead.
               EXPECT_EQ(Board->GetCell(3, 0), 1);
               EXPECT_EQ(Board->GetCell(0, 0), 0);
           },
           5, 0}}},
        // Back at the empty board by Redo, the next action is undone to the empty board.
        {"select all, clear, then a click on the empty board",
         {{Do("cmdSelectAll"), -1, -1},
          {Do("cmdSelClear"), 0, 0},
          {Do("cmdUndo"), 5, 0},
          {Do("cmdRedo"), 0, 0},
          {[this] { Click(At(20, 20)); }, 1, 0},
          {Do("cmdUndo"), 0, 0},
          {Do("cmdRedo"), 1, 0}}},
    };
    for (const TRow& R : Rows) {
        SCOPED_TRACE(R.What);
        Undo->Clear();
        Board->Clear(false);
        Trigger("cmdModeEdit");
        // Five cells without symmetry, so that the mirrored pattern differs from the drawn one.
        Live({{0, 0}, {2, 0}, {3, 1}, {0, 2}, {1, 3}});
        for (size_t K = 0; K < R.Steps.size(); ++K) {
            R.Steps[K].Act();
            if (R.Steps[K].Lattice >= 0) {
                EXPECT_EQ(Board->Population, R.Steps[K].Lattice) << "step " << K;
            }
            if (R.Steps[K].Floating >= 0) {
                EXPECT_EQ(Selection->CellCount, R.Steps[K].Floating) << "step " << K;
            }
        }
    }
    Selection->SetActive(false);
}

TEST_F(UndoCommandsTest, AddToUndoKeepsTheRunGoing) {
    Live(Here);
    Main->SetIsRunning(true);
    Trigger("cmdUndoAddManually1");
    EXPECT_TRUE(Main->IsRunning());
    // Exactly one snapshot, and the ASSERT also guards the index on the next line.
    ASSERT_EQ(Undo->Count(), 1);
    EXPECT_EQ(Undo->Items[0].Event, ueMANU);
    Main->SetIsRunning(false);
}

TEST_F(UndoCommandsTest, ClearUndoListStopsTheRunAndEmptiesTheHistory) {
    KeepHereThenDrawFarAway();
    Trigger("cmdUndoAddManually");
    Main->SetIsRunning(true);
    Trigger("cmdUndoClearList");
    EXPECT_FALSE(Main->IsRunning());
    EXPECT_EQ(Undo->Count(), 0);
    EXPECT_EQ(Text("sttFldStatus"), "STOPPED");
    // Adding to the history is not in this list, as it needs no snapshot to be there.
    for (const char* Name : {"cmdUndo", "cmdRedo", "cmdUndoToCycle", "cmdUndoAllCycles"})
        EXPECT_FALSE(Enabled(Name)) << Name;
    EXPECT_EQ(Board->GetCell(40, 40), 1); // the pattern stays
}

TEST_F(UndoCommandsTest, UndoToCycleShowsTheListAndLeavesTheRun) {
    TfrmUndo List;
    // The command finds the list window through this global, which must be null again before the
    // local object goes.
    frmUndo = &List;
    Live(Here);
    Trigger("cmdUndoAddManually");
    for (const char* Name : {"cmdUndoToCycle", "cmdUndoToCycle1"}) {
        SCOPED_TRACE(Name);
        EXPECT_EQ(Find<QAction>(Name)->shortcut(), QKeySequence("Shift+Ctrl+Z"));
        Main->SetIsRunning(true);
        bool Shown = false;
        // The list is modal, so Trigger does not return until it is closed. The timer fires inside
        // the dialog's own event loop, notes that it is shown and rejects it. It has to be set
        // before Trigger, or the test would hang.
        QTimer::singleShot(0, [&] {
            Shown = List.isVisible() && QApplication::activeModalWidget() == &List;
            List.reject();
        });
        Trigger(Name);
        EXPECT_TRUE(Shown);
        EXPECT_TRUE(Main->IsRunning());
    }
    Main->SetIsRunning(false);
    frmUndo = nullptr;
}
