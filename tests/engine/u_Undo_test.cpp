#include "EngineFixture.h"

#include "MessageLoop.h"
#include "u_Random.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// The switches as the settings store sets them from its defaults.
void DefaultSwitches(TUndo& U) {
    for (TUndoEvent E = 0; E < UndoEventCount; ++E)
        U.SetEventEnabled(E, E != ueRUN1 && E != ueTIME);
}

class UndoTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        DefaultSwitches(*Undo);
    }

    void TearDown() override {
        SetMessageProcessor({});
        EngineFixture::TearDown();
    }

    // Puts a row of N live cells on an otherwise empty lattice; the population tells patterns apart.
    void ShowPattern(int32_t N) {
        Board->ClearCells();
        for (int32_t X = 0; X < N; ++X)
            Board->SetCell(X, 0, 1);
    }

    // Stores patterns of 1, 2, ... N cells as MANU snapshots and leaves the board showing Shown cells.
    void StorePatterns(int32_t N, int32_t Shown) {
        for (int32_t I = 1; I <= N; ++I) {
            ShowPattern(I);
            ASSERT_TRUE(Undo->Snapshot(ueMANU));
        }
        ShowPattern(Shown);
    }

    // Runs Action from inside the message processing of the Call-th block column scanned.
    void DuringScan(int32_t Call, std::function<void()> Action) {
        auto Calls = std::make_shared<int32_t>(0);
        SetMessageProcessor([Calls, Call, Action] {
            if (++*Calls == Call) Action();
        });
    }

    std::vector<int32_t> Populations() const {
        std::vector<int32_t> Out;
        for (const TUndoEntry& E : Undo->Items)
            Out.push_back(E.Population);
        return Out;
    }
};
} // namespace

TEST_F(UndoTest, EachEventIsStoredAgainRightAfterItselfOnlyWhenItsKindAllowsIt) {
    const std::vector<TUndoEvent> Repeatable = {ueRUN,  ueRUNN, ueTIME, ueCYCL, ueRAND,
                                                ueRULE, ueOPEN, ueNEW,  ueMANU};
    ShowPattern(3);
    for (TUndoEvent E = 0; E < UndoEventCount; ++E) {
        Undo->Clear();
        Undo->SetEventEnabled(E, true);
        ASSERT_TRUE(Undo->Snapshot(E));
        const bool Again = std::find(Repeatable.begin(), Repeatable.end(), E) != Repeatable.end();
        EXPECT_EQ(Undo->Snapshot(E), Again) << UndoEventCode(E);
        EXPECT_EQ(Undo->Count(), Again ? 2 : 1) << UndoEventCode(E);
        // Another event after it is stored when its own switch is on, and only then.
        const TUndoEvent Other = E == ueEDIT ? ueSELE : ueEDIT;
        Undo->SetEventEnabled(Other, false);
        EXPECT_FALSE(Undo->Snapshot(Other)) << UndoEventCode(E);
        Undo->SetEventEnabled(Other, true);
        EXPECT_TRUE(Undo->Snapshot(Other)) << UndoEventCode(E);
    }
}

TEST_F(UndoTest, TheFirstSnapshotIsStoredWhateverTheSwitchSays) {
    ShowPattern(2);
    ASSERT_FALSE(Undo->GetEventEnabled(ueRUN1));
    EXPECT_TRUE(Undo->Snapshot(ueRUN1));
    EXPECT_EQ(Undo->Count(), 1);
    EXPECT_EQ(Undo->Current, 0);
    EXPECT_EQ(Undo->LastEvent, ueRUN1);
    EXPECT_FALSE(Undo->Snapshot(ueRUN1)); // now the switch counts
}

// Nothing is stored, yet every request ends a run of Undos: an action came between.
TEST_F(UndoTest, RequestsThatCannotBeStoredAreIgnoredButEndARunOfUndos) {
    struct TRow {
        const char* Why;
        int32_t Cells;
        bool Enabled;
    };
    for (const TRow& R : {TRow{"an empty board", 0, true}, {"undo off", 2, false}}) {
        ShowPattern(R.Cells);
        Undo->Enabled = R.Enabled;
        for (TUndoEvent Event : {ueMANU, ueRAND, ueUNDO}) {
            Undo->LastWasUndo = Event != ueUNDO;
            EXPECT_FALSE(Undo->Snapshot(Event)) << R.Why;
            EXPECT_EQ(Undo->LastWasUndo, Event == ueUNDO) << R.Why << " " << UndoEventCode(Event);
        }
        EXPECT_EQ(Undo->Count(), 0) << R.Why;
    }
    Undo->Enabled = true;

    ShowPattern(2);
    TBoard* Saved = Board;
    Board = nullptr;
    EXPECT_FALSE(Undo->Snapshot(ueMANU));
    Board = Saved;
    EXPECT_EQ(Undo->Count(), 0);
    EXPECT_EQ(Main.UndoCommandUpdates, 0);
}

TEST_F(UndoTest, RedoForgetsTheLastEvent) {
    StorePatterns(2, 2);
    Undo->Items[0].Event = Undo->Items[1].Event = ueEDIT;
    Undo->Current = 0;
    Undo->LastEvent = ueEDIT;
    Undo->Redo();
    EXPECT_EQ(Undo->LastEvent, ueNone);
    EXPECT_TRUE(Undo->Snapshot(ueEDIT));
}

TEST_F(UndoTest, CanUndoAndCanRedo) {
    struct TCase {
        int32_t Count, Current;
        bool CanUndo, CanRedo;
    };
    const TCase Cases[] = {{0, -1, false, false}, {1, -1, false, true}, {1, 0, true, false},
                           {2, 0, false, true},   {2, 1, true, false},  {3, 1, true, true}};
    for (const TCase& C : Cases) {
        Undo->Items.assign(C.Count, TUndoEntry{});
        Undo->Current = C.Current;
        EXPECT_EQ(Undo->CanUndo(), C.CanUndo) << C.Count << " " << C.Current;
        EXPECT_EQ(Undo->CanRedo(), C.CanRedo) << C.Count << " " << C.Current;
    }
}

TEST_F(UndoTest, CellsComeBackExactlyAtTheirPlaces) {
    Board->SetSize(1500);
    const int32_t Lo = Board->MinCoord, Hi = Board->MaxCoord;
    // The corners, a block holding every state, a block of ones only, a lone cell in state 8.
    Place({{Lo, Lo}}, 3);
    Place({{Hi, Hi}}, 8);
    Place({{Lo, Hi}}, 1);
    Place({{Hi, Lo}}, 5);
    for (TCellState S = 1; S <= 8; ++S)
        Board->SetCell(S, 2 * S % 10, S);
    Place({{20, 20}, {21, 20}, {29, 29}});
    Place({{-1, 0}}, 8);
    const std::vector<TCellRec> Before = LiveCells();
    CycleNumber = 42;
    Main.CurrentFileName = "glider.rle";
    ASSERT_TRUE(Undo->Snapshot(ueMANU));

    const TUndoEntry& E = Undo->Items[0];
    EXPECT_EQ(E.Event, ueMANU);
    EXPECT_EQ(E.Population, static_cast<int32_t>(Before.size()));
    EXPECT_EQ(E.Generation, 42);
    EXPECT_EQ(E.Size, 1500);
    EXPECT_EQ(E.FileName, "glider.rle");
    EXPECT_EQ(E.Game, gtLife);
    EXPECT_EQ(E.Rule, "23/3");

    Board->Clear(false);
    Undo->Restore(0, false, true);
    const std::vector<TCellRec> After = LiveCells();
    ASSERT_EQ(After.size(), Before.size());
    for (size_t I = 0; I < Before.size(); ++I) {
        EXPECT_EQ(After[I].x, Before[I].x) << I;
        EXPECT_EQ(After[I].y, Before[I].y) << I;
        EXPECT_EQ(After[I].State, Before[I].State) << I;
    }
    EXPECT_EQ(CycleNumber, 42);
    EXPECT_EQ(Main.CurrentFileName, "glider.rle");
    EXPECT_FALSE(Main.FileNameSelected);
}

TEST_F(UndoTest, AHalfFilledLargeBoardFitsInTwoMebibytesAndComesBack) {
    Board->SetSize(1500);
    for (int32_t X = Board->MinCoord; X <= Board->MaxCoord; ++X)
        for (int32_t Y = Board->MinCoord; Y <= Board->MaxCoord; ++Y)
            if (Random(2)) Board->SetCell(X, Y, static_cast<TCellState>(1 + Random(8)));
    const std::vector<TCellRec> Before = LiveCells();
    ASSERT_TRUE(Undo->Snapshot(ueMANU));
    EXPECT_LE(Undo->Items[0].Cells.capacity(), 2u << 20);

    Board->Clear(false);
    Undo->Restore(0, false, true);
    const std::vector<TCellRec> After = LiveCells();
    ASSERT_EQ(After.size(), Before.size());
    EXPECT_TRUE(
        std::equal(Before.begin(), Before.end(), After.begin(), [](const TCellRec& A, const TCellRec& B) {
            return A.x == B.x && A.y == B.y && A.State == B.State;
        }));
}

TEST_F(UndoTest, UndoAndRedoWalkThroughTheHistory) {
    // A, B, C stored, the board shows P.
    StorePatterns(3, 4);
    Undo->Undo(); // stores P, shows C
    EXPECT_EQ(Populations(), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(Undo->Items[3].Event, ueUNDO);
    EXPECT_EQ(Board->Population, 3);
    EXPECT_EQ(Undo->Current, 2);
    EXPECT_EQ(Undo->LastEvent, ueNone);
    Undo->Undo();
    EXPECT_EQ(Board->Population, 2);
    Undo->Redo();
    EXPECT_EQ(Board->Population, 3);
    Undo->Redo();
    EXPECT_EQ(Board->Population, 4);
    EXPECT_EQ(Undo->Current, 3);
    EXPECT_FALSE(Undo->CanRedo());
    Undo->Redo(); // at the end: nothing happens
    EXPECT_EQ(Undo->Current, 3);
    Undo->UndoAll();
    EXPECT_EQ(Board->Population, 1);
    EXPECT_EQ(Undo->Current, 0);
    EXPECT_EQ(Undo->Count(), 4);
}

TEST_F(UndoTest, UndoAtTheFirstSnapshotStoresThePresentAndStaysThere) {
    StorePatterns(1, 5);
    Undo->Undo();
    EXPECT_EQ(Populations(), (std::vector<int32_t>{1, 5}));
    EXPECT_EQ(Board->Population, 1);
    EXPECT_EQ(Undo->Current, 0);
}

// When the present pattern is not stored, the first Undo still goes back to the snapshot taken
// just before the last action, the current one, and the next Undo steps back from there.
TEST_F(UndoTest, WithThePresentNotStoredUndoGoesBackToTheCurrentSnapshot) {
    struct TRow {
        const char* Why;
        std::function<void()> SwitchOff;
    };
    const TRow Rows[] = {{"undo off", [] { Undo->Enabled = false; }},
                         {"the UNDO switch off", [] { Undo->SetEventEnabled(ueUNDO, false); }}};
    for (const TRow& R : Rows) {
        Undo->Clear();
        Undo->Enabled = true;
        DefaultSwitches(*Undo);
        StorePatterns(3, 4);
        R.SwitchOff();
        std::vector<int32_t> Shown;
        for (auto Step : {&TUndo::Undo, &TUndo::Undo, &TUndo::Redo, &TUndo::Undo}) {
            (Undo->*Step)();
            Shown.push_back(Board->Population);
        }
        EXPECT_EQ(Shown, (std::vector<int32_t>{3, 2, 3, 2})) << R.Why;
        EXPECT_EQ(Undo->Count(), 3) << R.Why;
    }
    // With undo off, an action after walking back: the first Undo returns to the snapshot
    // walked back to.
    Undo->Enabled = false;
    ShowPattern(7);
    Undo->Snapshot(ueEDIT);
    Undo->Undo();
    EXPECT_EQ(Board->Population, 2);
    EXPECT_EQ(Undo->Current, 1);
}

TEST_F(UndoTest, AnIndexOutsideTheHistoryRestoresNothing) {
    StorePatterns(2, 5);
    const int Updates = Main.UndoCommandUpdates;
    for (int32_t Index : {-1, 2, 7})
        Undo->Restore(Index, false, true);
    EXPECT_EQ(Board->Population, 5);
    EXPECT_EQ(Undo->Current, 1);
    EXPECT_EQ(Main.UndoCommandUpdates, Updates + 3);
}

TEST_F(UndoTest, TheStepLimitDropsTheOldest) {
    struct TCase {
        int32_t Limit, LimitFromTenth, Stored, Expected;
    };
    // 0 means no limit; a limit lowered below the count takes the history down to it at the
    // next snapshot.
    for (const TCase& C :
         {TCase{200, 200, 201, 200}, TCase{0, 0, 230, 230}, TCase{0, 5, 12, 5}, TCase{200, 10, 203, 10}}) {
        Undo->Clear();
        Undo->MaxUndoSteps = C.Limit;
        ShowPattern(1);
        for (int32_t I = 0; I < C.Stored; ++I) {
            if (I == 10) Undo->MaxUndoSteps = C.LimitFromTenth;
            CycleNumber = I;
            ASSERT_TRUE(Undo->Snapshot(ueMANU));
        }
        EXPECT_EQ(Undo->Count(), C.Expected) << C.LimitFromTenth;
        EXPECT_EQ(Undo->Items.front().Generation, C.Stored - C.Expected) << C.LimitFromTenth;
        EXPECT_EQ(Undo->Items.back().Generation, C.Stored - 1) << C.LimitFromTenth;
        EXPECT_EQ(Undo->Current, C.Expected - 1) << C.LimitFromTenth;
    }
}

TEST_F(UndoTest, TheMemoryBudgetDropsTheOldest) {
    EXPECT_GT(Undo->MaxUndoBytes, int64_t{64} << 20); // a share of any machine's memory
    ShowPattern(12);
    ASSERT_TRUE(Undo->Snapshot(ueMANU));
    const int64_t Entry = Undo->HeldBytes();
    Undo->MaxUndoBytes = 3 * Entry + Entry / 2; // room for three entries, not four
    for (int32_t I = 1; I <= 5; ++I) {
        CycleNumber = I;
        ASSERT_TRUE(Undo->Snapshot(ueMANU));
    }
    std::vector<int64_t> Kept;
    for (const TUndoEntry& E : Undo->Items)
        Kept.push_back(E.Generation);
    EXPECT_EQ(Kept, (std::vector<int64_t>{3, 4, 5}));
    EXPECT_EQ(Undo->HeldBytes(), 3 * Entry);
    EXPECT_EQ(Undo->Current, 2);
    Undo->Clear();
    EXPECT_EQ(Undo->HeldBytes(), 0);
}

TEST_F(UndoTest, AtTheLimitRestoreStillReachesTheChosenEntry) {
    Undo->MaxUndoSteps = 3;
    StorePatterns(3, 4); // A, B, C; the board shows P
    Undo->Undo();        // P pushes A out
    EXPECT_EQ(Populations(), (std::vector<int32_t>{2, 3, 4}));
    EXPECT_EQ(Board->Population, 3);
    EXPECT_EQ(Undo->Current, 1);
    Undo->Undo();
    EXPECT_EQ(Board->Population, 2);

    // Go to from the list: the entry picked, not the one after it.
    Undo->Clear();
    StorePatterns(3, 4);
    Undo->Restore(1, true, true);
    EXPECT_EQ(Populations(), (std::vector<int32_t>{2, 3, 4}));
    EXPECT_EQ(Board->Population, 2);
    EXPECT_EQ(Undo->Current, 0);

    // The picked entry is the one pushed out: it takes the place of the oldest left, so the
    // history stays in order: Undo has nothing older, Redo walks forward through the rest.
    Undo->Clear();
    StorePatterns(3, 4);
    Undo->UndoAll();
    EXPECT_EQ(Populations(), (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ(Board->Population, 1);
    EXPECT_EQ(Undo->Current, 0);
    Undo->Undo();
    EXPECT_EQ(Board->Population, 1);
    std::vector<int32_t> Shown;
    for (int K = 0; K < 2; ++K) {
        Undo->Redo();
        Shown.push_back(Board->Population);
    }
    EXPECT_EQ(Shown, (std::vector<int32_t>{3, 4}));

    // A limit of one: each Undo pushes out the entry it goes back to, which takes the only place.
    Undo->Clear();
    Undo->MaxUndoSteps = 1;
    StorePatterns(1, 2);
    Undo->Undo();
    StorePatterns(1, 4);
    for (int K = 0; K < 2; ++K) {
        Undo->Undo();
        EXPECT_EQ(Populations(), (std::vector<int32_t>{1})) << K;
        EXPECT_EQ(Board->Population, 1) << K;
        EXPECT_FALSE(Undo->CanRedo()) << K;
    }
}

TEST_F(UndoTest, RestoreBringsBackSizeGameRuleAndDescription) {
    const std::string Weighted = "NW1,NN2,NE1,WW2,ME0,EE2,SW1,SS2,SE1,HI3,RS3,RS5,RB4";
    const std::vector<std::string> Description = {"A weighted pattern", "", "by someone"};
    DescriptionLines = Description;
    Life->SetGameType(gtWeightedLife);
    Board->SetRuleString(Weighted);
    const std::string Printed = Board->GetRuleString();
    Place({{-300, -300}, {299, 299}}, 2);
    CycleNumber = 7;
    Main.CurrentFileName = "weighted.tvx";
    ASSERT_TRUE(Undo->Snapshot(ueMANU));

    Board->SetSize(1000); // clears the board and its description
    Life->SetGameType(gtLife);
    Board->SetRuleString("23/36");
    Place({{400, 400}});
    const int Hints = Main.DescriptionHintUpdates;
    Undo->Undo();

    EXPECT_EQ(Board->GetSize(), 600);
    EXPECT_EQ(Life->GameType, gtWeightedLife);
    EXPECT_EQ(Board->GetRuleString(), Printed);
    EXPECT_EQ(Board->MaxColors, 3);
    EXPECT_EQ(Board->Population, 2);
    EXPECT_EQ(Board->GetCell(-300, -300), 2);
    EXPECT_EQ(Board->GetCell(299, 299), 2);
    EXPECT_EQ(CycleNumber, 7);
    EXPECT_EQ(Main.CurrentFileName, "weighted.tvx");
    EXPECT_EQ(DescriptionLines, Description);
    EXPECT_EQ(Main.DescriptionHintUpdates, Hints + 1);
    // The snapshot stored first kept the other size and game, and Redo brings them back.
    EXPECT_EQ(Undo->Items[1].Size, 1000);
    EXPECT_EQ(Undo->Items[1].Rule, "23/36");
    Undo->Redo();
    EXPECT_EQ(Board->GetSize(), 1000);
    EXPECT_EQ(Life->GameType, gtLife);
    EXPECT_EQ(Board->GetRuleString(), "23/36");
    EXPECT_EQ(Board->GetCell(400, 400), 1);
    EXPECT_TRUE(DescriptionLines.empty());
}

TEST_F(UndoTest, ProgressShowsPerColumnAndTheOldTextComesBack) {
    Place({{0, 0}, {10, 0}, {20, 5}});
    Main.StatusText = "RUNNING";
    std::vector<std::string> Shown;
    SetMessageProcessor([&] { Shown.push_back(Main.StatusText); });
    ASSERT_TRUE(Undo->Snapshot(ueMANU));
    EXPECT_EQ(Shown, (std::vector<std::string>{"0%", "33%", "66%"}));
    EXPECT_EQ(Main.StatusText, "RUNNING");

    // A command that writes the field during the scan (Esc stops the run) keeps its text, in
    // the first column or the last.
    for (int32_t Column : {1, 3}) {
        Main.StatusText = "RUNNING";
        DuringScan(Column, [this] { Main.StatusText = "STOPPED"; });
        ASSERT_TRUE(Undo->Snapshot(ueMANU));
        EXPECT_EQ(Main.StatusText, "STOPPED") << Column;
    }
}

// Commands wait while the board is scanned, so that an entry holds one board: the scan holds
// them back from its first processing of messages to its end, however it ends.
TEST_F(UndoTest, TheScanHoldsCommandsBackUntilItEnds) {
    Place({{0, 0}, {10, 0}, {20, 0}});
    std::vector<bool> Held;
    SetMessageProcessor([&] { Held.push_back(CommandsHeld()); });
    ASSERT_TRUE(Undo->Snapshot(ueMANU));
    EXPECT_EQ(Held, std::vector<bool>(3, true));
    EXPECT_FALSE(CommandsHeld());

    SetMessageProcessor([] { throw std::runtime_error("a failure in the middle of the scan"); });
    EXPECT_THROW(Undo->Snapshot(ueMANU), std::runtime_error);
    EXPECT_FALSE(CommandsHeld());
}

TEST_F(UndoTest, CommandsRunDuringTheScanLeaveASoundHistory) {
    const std::vector<TPoint> Cells = {{0, 0}, {10, 0}, {20, 0}, {30, 0}};

    // The history emptied meanwhile: the snapshot is appended to the empty list.
    StorePatterns(2, 0);
    Place(Cells);
    DuringScan(2, [] { Undo->Clear(); });
    ASSERT_TRUE(Undo->Snapshot(ueMANU));
    EXPECT_EQ(Undo->Count(), 1);
    EXPECT_EQ(Undo->Current, 0);

    // Another snapshot meanwhile is stored before the one in progress.
    Undo->Clear();
    Place(Cells);
    DuringScan(2, [] { Undo->Snapshot(ueRULE); });
    ASSERT_TRUE(Undo->Snapshot(ueMANU));
    ASSERT_EQ(Undo->Count(), 2);
    EXPECT_EQ(Undo->Items[0].Event, ueRULE);
    EXPECT_EQ(Undo->Items[1].Event, ueMANU);
    EXPECT_EQ(Undo->Current, 1);

    // The board cleared meanwhile: the columns scanned before are kept, the rest is empty.
    Undo->Clear();
    Place(Cells);
    DuringScan(3, [] { Board->Clear(false); });
    ASSERT_TRUE(Undo->Snapshot(ueMANU));
    EXPECT_EQ(Undo->Items[0].Population, 0);
    Undo->Restore(0, false, true);
    EXPECT_EQ(LiveCells().size(), 2u);

    // The board resized meanwhile: every column still reads the fixed block grid.
    Undo->Clear();
    Place(Cells);
    DuringScan(2, [] { Board->SetSize(20); });
    ASSERT_TRUE(Undo->Snapshot(ueMANU));
    EXPECT_EQ(Undo->Items[0].Size, 20);
    Undo->Restore(0, false, true); // the cells kept lie outside the small board
    EXPECT_EQ(Board->Population, 0);
}

TEST_F(UndoTest, CommandsRunDuringRestoresSnapshotLeaveASoundHistory) {
    // The history emptied while Undo stores the present pattern: the chosen pattern still comes back.
    StorePatterns(3, 4);
    DuringScan(1, [] { Undo->Clear(); });
    Undo->Undo();
    EXPECT_EQ(Populations(), (std::vector<int32_t>{4}));
    EXPECT_EQ(Board->Population, 3);
    EXPECT_EQ(Undo->Current, 0);

    // The board cleared meanwhile.
    Undo->Clear();
    StorePatterns(3, 4);
    DuringScan(1, [] { Board->Clear(false); });
    Undo->Undo();
    EXPECT_EQ(Board->Population, 3);
    EXPECT_EQ(Undo->Current, 2);

    // Another undo meanwhile.
    Undo->Clear();
    StorePatterns(3, 4);
    DuringScan(1, [] { Undo->Undo(); });
    Undo->Restore(0, true, true);
    EXPECT_EQ(Board->Population, 1);
    EXPECT_EQ(Undo->Current, 0);
}

// The test allocator of the lattice tests: the next allocation fails once.
void FailNextAllocation();

TEST_F(UndoTest, AnAllocationFailureStopsTheRunAndEmptiesTheHistory) {
    StorePatterns(2, 3);
    Main.Running = true;
    const int SttBars = Main.SttBarUpdates;
    FailNextAllocation();
    EXPECT_FALSE(Undo->Snapshot(ueMANU));
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Memory low - restart the program!");
    EXPECT_EQ(Boxes.Shown[0].Caption, "Undo allocation error");
    EXPECT_EQ(Boxes.Shown[0].Icon, TMsgIcon::Error);
    EXPECT_EQ(Boxes.Shown[0].Buttons, TMsgButtons::Ok);
    EXPECT_FALSE(Main.Running);
    EXPECT_EQ(Main.SttBarUpdates, SttBars + 1);
    EXPECT_EQ(Undo->Count(), 0);
    EXPECT_EQ(Undo->Current, -1);
    EXPECT_EQ(Undo->LastEvent, ueNone);
    EXPECT_EQ(Board->Population, 3);
}
