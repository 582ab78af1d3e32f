/*
 * Drives the window's run commands on small patterns and checks what a run leaves behind: the
 * generation counter, the sounds, the status texts, the state of the actions and the undo
 * snapshots. A run command comes back when the run is over, so a test gets control during a run
 * through the step that OnMessages installs, which reads the state, moves a fake clock or triggers
 * another command. That step has to be in place before the run starts. Passes, Depth and
 * DeepPasses keep counting over all runs of one test, so a test that counts passes per row sets
 * Passes back itself. The speed tests start no run.
 */
#include "BoardFixture.h"

#include "u_MainMenuTables.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <climits>
#include <functional>
#include <stdexcept>

namespace {
// A pattern that changes in every generation, and one that never changes.
const std::initializer_list<TPoint> Blinker = {{0, 0}, {1, 0}, {2, 0}};
// Each of the four cells has the other three as neighbours, and no empty cell around them touches
// more than two, so nothing is born and nothing dies.
const std::initializer_list<TPoint> Block = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
} // namespace

class RunTest : public BoardTest {
  protected:
    // Snapshots process messages too; the tests that count on them switch them on.
    void SetUp() override {
        // The base set-up goes first, so that the two settings below are made on top of it.
        BoardTest::SetUp();
        // With snapshots on, their message processing would also count in Passes, and exact
        // expectations such as one pass for Run once would no longer hold.
        Undo->Enabled = false;
        Board->SetMaxColors(1); // survivors do not age: a still life changes nothing
    }

    int Passes = 0;     // calls of the message processing
    int Depth = 0;      // how deep those calls are nested now
    // Depth 1 is a pass of the run loop, depth 2 the processing of a command triggered inside that
    // pass. A loop started from there would make its passes at depth 3, so this number tells a
    // second loop from the first.
    int DeepPasses = 0; // those nested more than two deep

    // Every processing of messages calls Step with the number of the call; a run
    // that does not end by itself is stopped, and the test fails.
    void OnMessages(std::function<void(int)> Step) {
        // Step is captured by value because the processor is kept and called long after OnMessages
        // has returned.
        SetMessageProcessor([this, Step] {
            ++Depth;
            if (Depth > 2) ++DeepPasses;
            ++Passes;
            // Without this limit a run that misses its stop would hang the whole test program.
            // Past the limit Step is no longer called, so it cannot start the run again.
            if (Passes > 5000) {
                ADD_FAILURE() << "the run did not end";
                Main->SetIsRunning(false);
            } else {
                Step(Passes);
            }
            --Depth;
        });
        SetMessageWaiter({});
    }
    void Trigger(const char* Name) { Find<QAction>(Name)->trigger(); }
    // Answers the question of Run n cycles, remembering what it offered.
    void Answer(bool Accept, const std::string& Text) {
        SetInputQuery(
            [this, Accept, Text](const std::string& Caption, const std::string& Prompt, std::string& Value) {
                // The offered value is recorded before the next line overwrites it; the tests read
                // from it which count the command remembered.
                Asked.push_back(Caption + "|" + Prompt + "|" + Value);
                // The text is handed over even with a refusal, so a caller that overlooks the
                // returned false would run with it.
                Value = Text;
                return Accept;
            });
    }
    std::vector<std::string> Asked;
    // Runs until the generation, and the generations of the snapshots of one event.
    void RunUntil(int32_t Generation) {
        // This replaces a step that the test installed earlier. The comparison is >= and not ==,
        // so the run also ends if the counter is already past the target when the messages are
        // processed.
        OnMessages([this, Generation](int) {
            if (CycleNumber >= Generation) Main->SetIsRunning(false);
        });
        Main->cmdRunClick();
    }
    static std::vector<int32_t> SnapshotsOf(TUndoEvent Event) {
        std::vector<int32_t> Generations;
        // The order of the undo list is kept, so the result can be compared with an ascending list
        // of generations.
        for (const TUndoEntry& Entry : Undo->Items)
            if (Entry.Event == Event) Generations.push_back(Entry.Generation);
        return Generations;
    }
    // Tests compare it with the whole list of played sounds, so a missing sound and an additional
    // one both fail.
    const std::vector<std::string> OneEndSound{"SND_BLIP01"};
};

// An interval need not be a step of the ladder: from 74, faster goes down to 50 and slower up to
// 75. At the ends the value stays, as with 0 and 5000, and from 7000 slower comes back to 5000,
// the last step.
TEST_F(RunTest, FasterAndSlowerMoveAlongTheSpeedLadder) {
    struct TRow {
        int32_t From, Faster, Slower;
    };
    for (const TRow& R : {TRow{0, 0, 1},
                          {1, 0, 2},
                          {3, 2, 5},
                          {74, 50, 75},
                          {75, 50, 100},
                          {76, 75, 100},
                          {1999, 1000, 2000},
                          {2000, 1000, 5000},
                          {5000, 2000, 5000},
                          {7000, 5000, 5000}}) {
        Main->SetInterval(R.From);
        Main->cmdRunFasterClick();
        EXPECT_EQ(Main->GetInterval(), R.Faster) << R.From;
        // The faster command has changed the interval, so the start value is set again before the
        // slower one is tried.
        Main->SetInterval(R.From);
        Main->cmdRunSlowerClick();
        EXPECT_EQ(Main->GetInterval(), R.Slower) << R.From;
    }
}

// The state depends on whether a step is left in that direction, not on standing exactly on the
// last one: 4999 can still go slower to 5000, while 9000 lies beyond the end and cannot.
TEST_F(RunTest, TheEndsOfTheLadderDisableTheirButtonAndMenuItem) {
    struct TRow {
        int32_t Interval;
        bool Faster, Slower;
    };
    for (const TRow& R : {TRow{0, false, true},
                          {1, true, true},
                          {4999, true, true},
                          {5000, true, false},
                          {9000, true, false}}) {
        Main->SetInterval(R.Interval);
        EXPECT_EQ(Find<QAction>("btnRunFaster")->isEnabled(), R.Faster) << R.Interval;
        EXPECT_EQ(Find<QAction>("cmdRunFaster")->isEnabled(), R.Faster) << R.Interval;
        EXPECT_EQ(Find<QAction>("btnRunSlower")->isEnabled(), R.Slower) << R.Interval;
        EXPECT_EQ(Find<QAction>("cmdRunSlower")->isEnabled(), R.Slower) << R.Interval;
    }
    // The command itself still answers at the end of the ladder.
    Main->SetInterval(5000);
    Main->cmdRunSlowerClick();
    EXPECT_EQ(Main->GetInterval(), 5000);
}

TEST_F(RunTest, SetIntervalKeepsTheSizeShowsItAndChecksItsSpeedItem) {
    // The sign is dropped, so -50 counts as 50 in the interval, the tooltips, the status bar and
    // the checked item.
    Main->SetInterval(-50);
    EXPECT_EQ(Main->GetInterval(), 50);
    EXPECT_EQ(Find<QToolButton>("btnRunFaster")->toolTip(), "Run faster (50)");
    EXPECT_EQ(Find<QToolButton>("btnRunSlower")->toolTip(), "Run slower (50)");
    EXPECT_EQ(Text("sttFldSpeed"), "S:50");
    for (const TSpeedItem& Item : SpeedItems)
        EXPECT_EQ(Find<QAction>(Item.PopupName)->isChecked(), std::string(Item.Caption) == "50")
            << Item.PopupName;
    // 40 lies between the steps 20 and 50, so no item may stay checked, not even the one for 50
    // from before.
    Main->SetInterval(40);
    for (const TSpeedItem& Item : SpeedItems)
        EXPECT_FALSE(Find<QAction>(Item.PopupName)->isChecked()) << Item.PopupName;
    // The smallest 32-bit number has no positive counterpart in 32 bits, and negating it would
    // overflow; the result is the largest number instead.
    Main->SetInterval(INT32_MIN);
    EXPECT_EQ(Main->GetInterval(), INT32_MAX);
}

TEST_F(RunTest, EachSpeedItemSetsItsIntervalAndTheMenuItemsHaveTheirKeys) {
    struct TRow {
        int32_t Interval;
        const char* Keys;
    };
    const TRow Rows[] = {{0, "Ctrl+0"},   {1, ""},        {2, "Ctrl+1"},    {5, ""},
                         {10, "Ctrl+2"},  {20, "Ctrl+3"}, {50, "Ctrl+4"},   {75, "Ctrl+5"},
                         {100, "Ctrl+6"}, {200, ""},      {300, "Ctrl+7"},  {500, ""},
                         {750, "Ctrl+8"}, {1000, ""},     {2000, "Ctrl+9"}, {5000, ""}};
    // Rows and SpeedItems are matched by index, so an entry added to one has to be added to the
    // other at the same place. The assertion ends the test before the loop could read past the
    // shorter table.
    ASSERT_EQ(std::size(Rows), std::size(SpeedItems));
    for (size_t I = 0; I < std::size(Rows); ++I) {
        // 7 is the interval of no item, so a trigger without effect cannot pass on a value left by
        // the one before.
        Main->SetInterval(7);
        Trigger(SpeedItems[I].PopupName);
        EXPECT_EQ(Main->GetInterval(), Rows[I].Interval) << SpeedItems[I].PopupName;
        Main->SetInterval(7);
        Trigger(SpeedItems[I].MenuName);
        EXPECT_EQ(Main->GetInterval(), Rows[I].Interval) << SpeedItems[I].MenuName;
        EXPECT_EQ(Find<QAction>(SpeedItems[I].MenuName)->shortcut(), QKeySequence(Rows[I].Keys));
        EXPECT_FALSE(Find<QAction>(SpeedItems[I].MenuName)->isCheckable());
    }
}

TEST_F(RunTest, ARightPressOnASpeedButtonPopsTheSpeedsUp) {
    auto* Speeds = Find<QMenu>("popSpeed");
    // 100 lies in the middle of the ladder, so the faster and the slower button are both enabled.
    // At either end one of them would be disabled, and a disabled widget gets no mouse press.
    Main->SetInterval(100);
    for (const char* Name : {"btnRunFaster", "btnRunSlower", "btnSpeedSelect"}) {
        QTest::mousePress(Find<QToolButton>(Name), Qt::RightButton);
        EXPECT_TRUE(Speeds->isVisible()) << Name;
        // Hidden again, so that the next button has to open the menu itself to pass.
        Speeds->hide();
    }
    QTest::mousePress(Find<QToolButton>("btnRunSlower"), Qt::LeftButton);
    EXPECT_FALSE(Speeds->isVisible());
    QTest::mouseRelease(Find<QToolButton>("btnRunSlower"), Qt::LeftButton);
}

TEST_F(RunTest, RunOnAStillLifeComputesOneGenerationAndStopsWithTheEndSound) {
    Live(Block);
    bool RunningInside = false;
    // The flag is collected with "or", since a later pass may come when the run has already
    // stopped and would otherwise erase what an earlier one saw.
    OnMessages([&](int) { RunningInside = RunningInside || Main->IsRunning(); });
    Trigger("cmdRun");
    EXPECT_TRUE(RunningInside);
    EXPECT_FALSE(Main->IsRunning());
    EXPECT_EQ(Board->ChangeCount, 0);
    // The computed generation changed no cell, and such a generation is not counted.
    EXPECT_EQ(CycleNumber, 0);
    EXPECT_EQ(Window->Played, OneEndSound);
    EXPECT_EQ(Text("sttFldStatus"), "STOPPED");
    EXPECT_EQ(Find<QAction>("cmdRun")->text(), "Run");
    EXPECT_LE(Passes, 3);
}

TEST_F(RunTest, WhatStopsARunAndWhatDoesNot) {
    struct TRow {
        const char* What;
        std::function<void()> Act;
        bool Stops;
    };
    const TRow Rows[] = {
        {"Run", [this] { Trigger("cmdRun"); }, true},
        {"Run from the board's menu", [this] { Trigger("cmdRun1"); }, true},
        {"clearing the board", [] { Board->Clear(false); }, true},
        {"a generation that changes nothing", [] { Board->ClearCells(), Board->SetCell(9, 9, 1); }, true},
        {"a click on the board", [this] { Click(At(20, 20)); }, false},
        {"another speed", [this] { Trigger("cmdSp0000"); }, false},
        {"another mode", [this] { Trigger("cmdModeMark"); }, false},
        {"the grid", [this] { Trigger("cmdShowGrid"); }, false},
        {"a redraw", [this] { Trigger("cmdRedraw"); }, false},
        {"the wheel", [this] { Main->FormMouseWheel(true); }, false},
    };
    for (const TRow& R : Rows) {
        Board->Clear(false);
        Board->SetCellSize(7);
        Live(Blinker);
        Window->Played.clear();
        Passes = 0;
        int StoppedAt = 0;
        // The action runs in pass 5, when the run is well under way. A run that it does not stop
        // is ended in pass 30, so every row finishes stopped and with one end sound, and Passes
        // below 30 means that the action itself was the cause.
        OnMessages([&](int Pass) {
            if (Pass == 5) R.Act();
            if (Pass > 5 && !StoppedAt && !Main->IsRunning()) StoppedAt = Pass;
            if (Pass == 30) Main->SetIsRunning(false);
        });
        Trigger("cmdRun");
        EXPECT_FALSE(Main->IsRunning()) << R.What;
        EXPECT_EQ(Passes < 30, R.Stops) << R.What;
        EXPECT_EQ(Window->Played, OneEndSound) << R.What;
    }
}

// Run stops the run before its next generation, Run once adds one generation, Run n
// cycles its count, and each ends the run with its own end sound.
TEST_F(RunTest, ARunCommandDuringARunEndsItAfterItsOwnGenerations) {
    struct TRow {
        const char* Command;
        int32_t Added;
        size_t Sounds;
    };
    // Only the Run n cycles row asks the question; the answer is prepared once for all rows.
    Answer(true, "25");
    for (const TRow& R : {TRow{"cmdRun", 0, 1}, {"cmdRunOnce", 1, 1}, {"cmdRunNCycles", 25, 2}}) {
        Board->Clear(false);
        Live(Blinker);
        Window->Played.clear();
        Passes = 0;
        // Stays -1 if pass 6 never comes, and the check for a value above 0 then fails instead of
        // comparing against a meaningless start.
        int32_t Cycles = -1;
        OnMessages([&](int Pass) {
            // The triggered command processes messages too and calls this step again with 7 and
            // higher numbers. Comparing with exactly 6 keeps it from triggering itself over and
            // over.
            if (Pass != 6) return;
            Cycles = CycleNumber;
            Trigger(R.Command);
        });
        Trigger("cmdRun");
        EXPECT_GT(Cycles, 0) << R.Command;
        EXPECT_EQ(CycleNumber, Cycles + R.Added) << R.Command;
        EXPECT_FALSE(Main->IsRunning()) << R.Command;
        // Run n cycles gives two sounds, one for the run it stopped and one for its own end. Run
        // once plays none itself, so its one sound belongs to the stopped run.
        EXPECT_EQ(Window->Played, std::vector<std::string>(R.Sounds, "SND_BLIP01")) << R.Command;
    }
}

// Stopping and starting again within one pass of messages leaves one loop on the
// stack, which goes on with the new run.
TEST_F(RunTest, RunStartedAgainInsideTheStoppedRunNeedsNoSecondLoop) {
    Live(Blinker);
    int32_t CyclesAtRestart = -1;
    OnMessages([&](int Pass) {
        if (Pass == 6) Trigger("cmdRun"); // stops; its own processing is pass 7
        if (Pass == 7) {
            CyclesAtRestart = CycleNumber;
            Trigger("cmdRun"); // starts again
        }
        if (Pass == 40) Trigger("cmdRun");
    });
    Trigger("cmdRun");
    EXPECT_FALSE(Main->IsRunning());
    // Pass 6 is at depth 1, pass 7 inside it at depth 2, and the start triggered there processes
    // messages once at depth 3. The following passes are back at depth 1; a second loop would have
    // made them all deep.
    EXPECT_EQ(DeepPasses, 1) << "only the start's own processing; no loop of its own";
    EXPECT_GT(CycleNumber, CyclesAtRestart + 20);
    EXPECT_EQ(Window->Played, std::vector<std::string>(2, "SND_BLIP01"));
}

// An error that leaves the run loop is shown at the command's boundary; the loop is gone, and
// Run starts a new one.
TEST_F(RunTest, ARunLeftByAnErrorCanBeRunAgain) {
    Live(Blinker);
    // The error comes in pass 3 alone. The Stop below and the next run have higher pass numbers,
    // so they are not hit by it again.
    OnMessages([](int Pass) {
        if (Pass == 3) throw std::runtime_error("The run failed.");
    });
    Trigger("cmdRun");
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "The run failed.");
    // After the error the window still counts as running, so this first trigger ends that state
    // and the run after it is a real start.
    Trigger("cmdRun"); // the Stop that the button shows
    const int64_t Before = CycleNumber;
    RunUntil(Before + 10);
    EXPECT_EQ(CycleNumber, Before + 10);
    EXPECT_EQ(DeepPasses, 0);
}

TEST_F(RunTest, RunOnceComputesOneGenerationAndEndsStoppedWithoutASound) {
    Live(Blinker);
    bool RunningInside = false;
    // A plain assignment is enough here, because Run once processes messages exactly once, as the
    // check of Passes confirms.
    OnMessages([&](int) { RunningInside = Main->IsRunning(); });
    Trigger("cmdRunOnce");
    EXPECT_TRUE(RunningInside);
    EXPECT_EQ(Passes, 1);
    EXPECT_EQ(CycleNumber, 1);
    EXPECT_FALSE(Main->IsRunning());
    EXPECT_TRUE(Window->Played.empty());
    // The row (0,0) to (2,0) turns about its middle cell (1,0), which gives (1,-1), (1,0) and
    // (1,1).
    EXPECT_EQ(Board->GetCell(1, -1), 1) << "the blinker stands upright";
}

// Past the largest signed 32-bit number the counter goes on: on screen, in the history and in
// the generation of the largest population.
TEST_F(RunTest, TheGenerationCounterCountsOnPastTwoToTheThirtyFirst) {
    Undo->Enabled = true;
    Live({{0, 0}, {1, 0}, {0, 1}}); // a block of four after one generation
    CycleNumber = INT32_MAX;
    OnMessages([](int) {});
    Trigger("cmdRunOnce");
    // Widened before the addition; in 32 bits the sum would overflow.
    const int64_t Next = int64_t{INT32_MAX} + 1;
    EXPECT_EQ(CycleNumber, Next);
    EXPECT_EQ(Text("sttFldCycle"), "C:2147483648");
    // The population grows from 3 to 4 in this generation, so the maximum is a new one and has to
    // take over the large number.
    EXPECT_EQ(Board->MaxPopulationGen, Next);
    Trigger("cmdUndoAddManually");
    EXPECT_EQ(Undo->Items.back().Generation, Next);
}

TEST_F(RunTest, RunNCyclesIgnoresACancelAndAnythingButAPositiveNumber) {
    Live(Blinker);
    struct TRow {
        bool Accept;
        const char* Text;
    };
    // The first row refuses a valid 25, so it tests the cancel alone; the others accept a text
    // that gives no positive number.
    for (const TRow& R : {TRow{false, "25"}, {true, "0"}, {true, "-5"}, {true, "abc"}, {true, ""}}) {
        Answer(R.Accept, R.Text);
        Trigger("cmdRunNCycles");
        EXPECT_EQ(CycleNumber, 0) << R.Text;
        EXPECT_TRUE(Window->Played.empty()) << R.Text;
    }
    // Every question offered the first number, as none was taken.
    EXPECT_EQ(Asked, std::vector<std::string>(5, "N cycles|How many cycles (1..n)?|10"));
}

TEST_F(RunTest, RunNCyclesRunsTheGivenCountAndOffersItNextTime) {
    Live(Blinker);
    Answer(true, "25");
    bool RunningInside = false;
    OnMessages([&](int) { RunningInside = RunningInside || Main->IsRunning(); });
    Trigger("cmdRunNCycles");
    EXPECT_TRUE(RunningInside);
    EXPECT_EQ(CycleNumber, 25);
    EXPECT_EQ(Passes, 3) << "once before, and after the 10th and 20th generation";
    EXPECT_FALSE(Main->IsRunning());
    EXPECT_EQ(Window->Played, OneEndSound);
    EXPECT_EQ(Text("sttFldCycle"), "C:25");
    // After 25 generations, an odd number, the blinker stands upright and (1,-1) is alive. The two
    // pixels lead from the corner into the inside of the cell.
    const QPoint Cell = At(1, -1) + QPoint(2, 2);
    EXPECT_EQ(Main->BoardCanvas()->Pixel(Cell.x(), Cell.y()), CellColors[1])
        << "the board is drawn at the end";
    Trigger("cmdRunNCycles1");
    EXPECT_EQ(Asked.back(), "N cycles|How many cycles (1..n)?|25");
}

TEST_F(RunTest, RunNCyclesEndsAtTheTenthGenerationWhenThePatternStoodStill) {
    Live({{0, 0}, {1, 0}, {0, 1}}); // a block after one generation
    Answer(true, "25");
    OnMessages([](int) {});
    Trigger("cmdRunNCycles");
    // The corner of three becomes a block in generation 1, and the generations after it change
    // nothing and are not counted. The standstill is noticed at the message processing after the
    // tenth, so there are two passes and not the three of a full 25.
    EXPECT_EQ(CycleNumber, 1);
    EXPECT_EQ(Passes, 2) << "it stopped after the tenth generation";
    EXPECT_EQ(Window->Played, OneEndSound);
}

TEST_F(RunTest, SnapshotsAreTakenEveryNGenerationsAndNotForACountBelowOne) {
    struct TRow {
        int32_t SnapCycles;
        std::vector<int32_t> Generations;
    };
    for (const TRow& R : {TRow{5, {5, 10}}, {0, {}}, {-3, {}}}) {
        Board->Clear(false);
        // The history is emptied for each row, so its first entry is the snapshot of this row's
        // start.
        Undo->Clear();
        Undo->Enabled = true;
        Undo->SetEventEnabled(ueCYCL, true);
        Undo->SnapCycles = R.SnapCycles;
        Live(Blinker);
        RunUntil(12);
        EXPECT_EQ(SnapshotsOf(ueCYCL), R.Generations) << R.SnapCycles;
        EXPECT_EQ(Undo->Items.front().Event, ueRUN);
    }
}

TEST_F(RunTest, SnapshotsAreTakenEverySoManySecondsFromTheLastOne) {
    Undo->Enabled = true;
    Undo->SetEventEnabled(ueTIME, true);
    Undo->SnapTime = 1;
    Live(Blinker);
    // A quarter of a second for every generation.
    SetClock([] { return 250 * CycleNumber; });
    RunUntil(16);
    EXPECT_EQ(SnapshotsOf(ueTIME), (std::vector<int32_t>{5, 10, 15}));
}

TEST_F(RunTest, ARunGoesOnPastMidnightOneIntervalAfterTheClockWrapped) {
    constexpr int32_t Day = 86'400'000;
    Live(Blinker);
    Main->SetInterval(100);
    int32_t Now = Day - 140;
    SetClock([&Now] { return Now; });
    std::vector<int32_t> Generations; // the time at which each one was seen
    int32_t Seen = 0;
    OnMessages([&](int) {
        // The time is noted before the clock moves on, so it is the one at which the generation
        // was computed.
        if (CycleNumber != Seen) Generations.push_back(Now);
        Seen = CycleNumber;
        // Every pass takes 20 ms, and the remainder makes Day - 20 go on to 0. The second
        // generation is then seen at 100, a full interval after midnight, and the third at 200.
        Now = (Now + 20) % Day;
        if (CycleNumber >= 3) Main->SetIsRunning(false);
    });
    Main->cmdRunClick();
    EXPECT_EQ(Generations, (std::vector<int32_t>{Day - 120, 100, 200}));
}

// An interval longer than a day cannot be measured by the time of day: the first
// generation comes at once, and the run waits, ready to be stopped.
TEST_F(RunTest, AnIntervalAboveADayComputesTheFirstGenerationAndWaits) {
    Live(Blinker);
    Main->SetInterval(INT32_MAX);
    int32_t Now = 86'399'000;
    SetClock([&Now] { return Now; });
    OnMessages([&](int Pass) {
        // The clock starts one second before midnight and reaches 0 after two passes, so the run
        // also has to wait on across the wrap without taking it for the end of the interval.
        Now = (Now + 500) % 86'400'000;
        if (Pass == 50) Trigger("cmdRun");
    });
    Main->cmdRunClick();
    EXPECT_EQ(CycleNumber, 1);
    // Pass 50 triggers the stop, whose own processing of messages is the 51st and last.
    EXPECT_EQ(Passes, 51);
    EXPECT_EQ(Window->Played, OneEndSound);
}

TEST_F(RunTest, ARunDropsTheFloatingCellsWhenTheSettingSaysSo) {
    for (bool Drop : {true, false}) {
        Board->Clear(false);
        Live({{3, 3}});
        Selection->SetRect({2, 2, 4, 4});
        Selection->Lift();
        Main->SelDrop = Drop;
        // The state is switched directly and not by the Run command, so the selection can be
        // looked at while the running state is on.
        Main->SetIsRunning(true);
        EXPECT_EQ(Selection->Active, !Drop);
        Main->SetIsRunning(false);
    }
}
