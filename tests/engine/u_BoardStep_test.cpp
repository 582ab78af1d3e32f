/*
 * Plays patterns through Board->Step and checks what each generation leaves behind: the cells, the
 * per-state change lists with their counts, the population, the generation number and the updates
 * of the main window. A test sets the rule and the number of states, places cells, steps, then
 * reads the board and the shared globals. Random boards are compared with a slow Life computed
 * through GetCell or with a recorded Life run, while shapes small enough to follow by hand serve
 * for the Generations, weighted and vote rules.
 */
#include "EngineFixture.h"

#include <algorithm>
#include <set>
#include <tuple>

// Makes the next allocation fail once (the test allocator of u_Board_test.cpp).
void FailNextAllocation();

namespace {

// Builds a neighbour-count set for SurviveSet and BirthSet: bit N stands for the count N, so
// Bits({2, 3}) is 4 + 8 = 12. Counts must lie in 0..15 to fit the 16 bits.
constexpr uint16_t Bits(std::initializer_list<int> Ns) {
    uint16_t Set = 0;
    for (int N : Ns)
        Set |= static_cast<uint16_t>(1u << N);
    return Set;
}

class BoardStep : public EngineFixture {
  protected:
    // A pattern placed as the user would have it before a run: not yet counted as modified.
    void Start(const std::vector<TPoint>& Cells, TCellState State = 1) {
        Place(Cells, State);
        // Reset after placing, so that a true flag later on can only come from the step.
        PatternModified = false;
    }

    // Drops the states and the order, so an expected shape can be listed in any order and with
    // cells of any age.
    std::set<std::pair<int32_t, int32_t>> LivePositions() const {
        std::set<std::pair<int32_t, int32_t>> Out;
        for (const TCellRec& R : LiveCells())
            Out.insert({R.x, R.y});
        return Out;
    }

    void Steps(int N) {
        for (int K = 0; K < N; ++K)
            Board->Step(true);
    }
};

// Each cell has three neighbours and survives, and no cell outside sees more than two, so under
// Life only the ages can change.
const std::vector<TPoint> Block2x2 = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
// Under Life this shape returns every four generations, moved by (1, 1).
const std::vector<TPoint> Glider = {{0, -1}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
// The centre has two neighbours, the ends one each, and (0,-1) and (0,1) have three: one Life step
// gives two deaths and two births.
const std::vector<TPoint> Blinker = {{-1, 0}, {0, 0}, {1, 0}};

// Compares position by position, so both lists must be in the same order. The form of std::equal
// with both ends gives false for unequal lengths instead of reading past the shorter list.
bool SameCells(const std::vector<TCellRec>& A, const std::vector<TCellRec>& B) {
    return std::equal(A.begin(), A.end(), B.begin(), B.end(), [](const TCellRec& L, const TCellRec& R) {
        return L.x == R.x && L.y == R.y && L.State == R.State;
    });
}

// With one state a survivor cannot age, so the generation changes nothing. Such a generation is
// not counted, does not mark the pattern modified and leaves the caption alone.
TEST_F(BoardStep, AStillLifeWithOneStateRecordsNothing) {
    Board->SetMaxColors(1);
    Start(Block2x2);
    const int Captions = Main.CaptionUpdates;
    Board->Step(false);
    EXPECT_EQ(Board->ChangeCount, 0);
    EXPECT_EQ(CycleNumber, 0);
    EXPECT_FALSE(PatternModified);
    EXPECT_EQ(Main.CaptionUpdates, Captions);
}

TEST_F(BoardStep, AStillLifeAgesThroughTheStatesInRecordedOrder) {
    Board->SetMaxColors(3);
    Start(Block2x2);
    const int Captions = Main.CaptionUpdates;
    for (TCellState Age : {2, 3}) {
        Board->Step(false);
        EXPECT_EQ(Board->ChangeCount, 4);
        // The check must stop the test here, because the next line reads four records. The count,
        // not the size of the list, tells how many records belong to this step.
        ASSERT_EQ(ChangeCounts[Age], 4);
        // One block: x offset outer, y offset inner.
        const std::vector<TCellRec> Recorded(ChangeLists[Age].begin(), ChangeLists[Age].begin() + 4);
        EXPECT_TRUE(SameCells(Recorded, {{0, 0, Age}, {0, 1, Age}, {1, 0, Age}, {1, 1, Age}}));
        EXPECT_EQ(Board->StateCounts[Age], 4);
    }
    // All four cells are in state 3, the highest in use, so this third step changes nothing and
    // CycleNumber stays at 2.
    Board->Step(false);
    EXPECT_EQ(Board->ChangeCount, 0);
    EXPECT_EQ(CycleNumber, 2);
    EXPECT_TRUE(PatternModified);
    EXPECT_EQ(Main.CaptionUpdates, Captions + 2);
    EXPECT_EQ(Board->Population, 4);
}

TEST_F(BoardStep, AGliderCrossesTheEdgesOfATorus) {
    Board->SetSize(20);
    Board->Wrap = true;
    Start(Glider);
    Steps(200);
    // 50 periods move it by (50, 50), which is (10, 10) on a side of 20.
    std::set<std::pair<int32_t, int32_t>> Expected;
    // The shift of 10 and the offset of 10 from the lowest coordinate add up to the 20 here, which
    // also keeps the left side of % from being negative. For x = 1 this gives 21 % 20 - 10 = -9,
    // the same as 11 wrapped on -10..9.
    for (TPoint P : Glider)
        Expected.insert({(P.X + 20) % 20 - 10, (P.Y + 20) % 20 - 10});
    EXPECT_EQ(LivePositions(), Expected);
    EXPECT_EQ(Board->Population, 5);
    EXPECT_EQ(CycleNumber, 200);
}

TEST_F(BoardStep, AGliderWithoutWrapEndsAsABlockInTheCorner) {
    Board->SetSize(20);
    Start(Glider);
    Steps(200);
    EXPECT_EQ(LivePositions(), (std::set<std::pair<int32_t, int32_t>>{{8, 8}, {9, 8}, {8, 9}, {9, 9}}));
    // The block's cells have reached the highest state by now, so not even ageing is recorded.
    Board->Step(false);
    EXPECT_EQ(Board->ChangeCount, 0);
}

// Life computed cell by cell from GetCell, as a check of the blocks, their windows and the wrap.
std::vector<TCellRec> LifeByDefinition(bool Wrap) {
    const int32_t Min = Board->MinCoord, Side = Board->GetSize(), M = Board->MaxColors;
    // Reads a cell with the wrap done here and not by the board. Without wrap, GetCell itself
    // gives 0 outside the edges.
    auto At = [&](int32_t X, int32_t Y) {
        if (Wrap) {
            // The second % is needed because C++ gives a negative remainder for a negative left
            // side: with Min = -20 and Side = 40, X = -21 gives (-1 + 40) % 40 = 39, so X becomes
            // 19.
            X = Min + ((X - Min) % Side + Side) % Side;
            Y = Min + ((Y - Min) % Side + Side) % Side;
        }
        return Board->GetCell(X, Y);
    };
    std::vector<TCellRec> Out;
    // Columns outer and rows inner, the order of LiveCells, since SameCells compares by position.
    for (int32_t X = Min; X <= Board->MaxCoord; ++X)
        for (int32_t Y = Min; Y <= Board->MaxCoord; ++Y) {
            int N = 0;
            for (int32_t DX = -1; DX <= 1; ++DX)
                for (int32_t DY = -1; DY <= 1; ++DY)
                    if ((DX || DY) && At(X + DX, Y + DY)) ++N;
            const int C = At(X, Y);
            // A birth gives state 1, and a survivor goes up one state but not past M: with M = 3 a
            // cell in state 3 stays at 3.
            const int Next = C == 0 ? (N == 3) : (N == 2 || N == 3) ? std::min(C + 1, M) : 0;
            if (Next)
                Out.push_back(
                    {static_cast<int16_t>(X), static_cast<int16_t>(Y), static_cast<TCellState>(Next)});
        }
    return Out;
}

class BoardStepSoup : public BoardStep, public ::testing::WithParamInterface<bool> {};

TEST_P(BoardStepSoup, LifeMatchesTheCellByCellDefinition) {
    Board->SetSize(40);
    Board->Wrap = GetParam();
    Board->SetMaxColors(3);
    // Fills the whole board of 40 x 40, so cells on all edges take part and the two values of Wrap
    // give different neighbours there.
    for (int32_t X = -20; X < 20; ++X)
        for (int32_t Y = -20; Y < 20; ++Y)
            if (Random(100) < 40) Board->SetCell(X, Y, 1);
    for (int G = 0; G < 12; ++G) {
        // Must be computed before the step, as it reads the current generation from the board.
        const std::vector<TCellRec> Expected = LifeByDefinition(Board->Wrap);
        Board->Step(false);
        ASSERT_TRUE(SameCells(LiveCells(), Expected)) << "generation " << G + 1;
        EXPECT_EQ(Board->Population, static_cast<int32_t>(Expected.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Wrap, BoardStepSoup, ::testing::Bool());

TEST_F(BoardStep, LifeSurvivorsAgeUpToTheNumberOfStates) {
    Board->SetMaxColors(4);
    Start(Block2x2);
    for (TCellState Age : {2, 3, 4, 4}) {
        Board->Step(false);
        EXPECT_EQ(Board->GetCell(0, 0), Age);
    }
    // Lowering the number of states leaves the cells at 4 until the next step, which brings them
    // to min(4 + 1, 2) = 2 and moves their count from state 4 to state 2.
    Board->SetMaxColors(2);
    Board->Step(false);
    EXPECT_EQ(Board->GetCell(0, 0), 2);
    EXPECT_EQ(Board->StateCounts[2], 4);
    EXPECT_EQ(Board->StateCounts[4], 0);
}

// Then holds the expected state after each step, one entry per step.
struct TFadeCase {
    int32_t MaxColors;
    TCellState Start;
    std::vector<TCellState> Then;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. The cast makes the state print as a number.
void PrintTo(const TFadeCase& C, std::ostream* Out) {
    *Out << "state " << int(C.Start) << " of " << C.MaxColors;
}

class BoardStepGenerations : public BoardStep, public ::testing::WithParamInterface<TFadeCase> {};

// "/2/2": nothing survives, so a lone cell fades out; a cell above the states in use dies.
TEST_P(BoardStepGenerations, ALoneCellFadesAndDies) {
    const TFadeCase& C = GetParam();
    Life->GameType = gtGenerations;
    Board->SurviveSet = 0;
    // Birth needs two firing neighbours and a lone cell gives only one, so the population can only
    // be 1 or 0.
    Board->BirthSet = Bits({2});
    Board->SetMaxColors(C.MaxColors);
    Start({{5, 5}}, C.Start);
    for (TCellState Expected : C.Then) {
        Board->Step(false);
        EXPECT_EQ(Board->GetCell(5, 5), Expected);
        EXPECT_EQ(Board->Population, Expected ? 1 : 0);
    }
}

// With two states the cell goes 1, 2, 0; with one state there is nothing to fade through and it
// dies at once. State 5 of 3 goes straight to 0.
INSTANTIATE_TEST_SUITE_P(States, BoardStepGenerations,
                         ::testing::Values(TFadeCase{2, 1, {2, 0}}, TFadeCase{1, 1, {0}},
                                           TFadeCase{3, 2, {3, 0}}, TFadeCase{3, 5, {0}}));

TEST_F(BoardStep, GenerationsCountsOnlyFiringNeighbours) {
    Life->GameType = gtGenerations;
    Board->SurviveSet = Bits({2, 3});
    Board->BirthSet = Bits({3});
    Board->SetMaxColors(3);
    Start(Blinker);
    Board->Step(false); // centre fires on, the ends fade to 2, (0,-1) and (0,1) are born
    EXPECT_EQ(Board->GetCell(1, 0), 2);
    EXPECT_EQ(Board->GetCell(0, 1), 1);
    Board->Step(false);
    // (1,-1) sees two firing cells; the fading (1,0) would have made it three.
    EXPECT_EQ(Board->GetCell(1, -1), 0);
    // Three firing cells touch (1,0), which is the birth count, yet it goes on fading: only an
    // empty cell can be born.
    EXPECT_EQ(Board->GetCell(1, 0), 3);
    // Its one firing neighbour is the centre, too few to survive.
    EXPECT_EQ(Board->GetCell(0, 1), 2);
}

TEST_F(BoardStep, WeightedDefaultsBehaveAsLifeWithAgeing) {
    // The soup covers -15..14 and can grow by at most one cell a generation, so after ten it is
    // still inside -30..29 and the edges play no part.
    Board->SetSize(60);
    Board->SetMaxColors(3);
    for (int32_t X = -15; X < 15; ++X)
        for (int32_t Y = -15; Y < 15; ++Y)
            if (Random(100) < 35) Board->SetCell(X, Y, 1);
    // Kept so that the second run starts from exactly the same cells. Clear keeps the number of
    // states, so that need not be set again.
    const std::vector<TCellRec> Soup = LiveCells();
    std::vector<std::vector<TCellRec>> AsLife;
    for (int G = 0; G < 10; ++G) {
        Board->Step(false);
        AsLife.push_back(LiveCells());
    }
    Board->Clear(false);
    for (const TCellRec& R : Soup)
        Board->SetCell(R.x, R.y, R.State);
    Life->GameType = gtWeightedLife;
    for (int G = 0; G < 10; ++G) {
        Board->Step(false);
        ASSERT_TRUE(SameCells(LiveCells(), AsLife[G])) << "generation " << G + 1;
    }
}

TEST_F(BoardStep, WeightedBirthAtSumZeroHappensOnlyInActiveBlocks) {
    Life->GameType = gtWeightedLife;
    Board->BirthSums.Set(0, true);
    // An empty board has no active block, so even a birth on sum 0 fills nothing.
    Board->Step(false);
    EXPECT_EQ(Board->ChangeCount, 0);

    // Block (30, 30) holds the cell: blocks 29..31 are evaluated, cells -10..19 on both axes.
    Start({{0, 0}});
    Board->Step(false);
    // Three blocks of ten cells on each axis give 30 x 30 = 900 cells; the start cell and its
    // eight neighbours are the 9 that stay empty.
    EXPECT_EQ(Board->Population, 900 - 9);
    EXPECT_EQ(Board->GetCell(0, 0), 0); // its own weight is 0: sum 0 does not survive
    EXPECT_EQ(Board->GetCell(1, 1), 0); // sum 1
    EXPECT_EQ(Board->GetCell(-10, -10), 1);
    EXPECT_EQ(Board->GetCell(19, 19), 1);
    // One cell past the evaluated blocks on the low side; the next check does the same on the high
    // side.
    EXPECT_EQ(Board->GetCell(-11, 0), 0);
    EXPECT_EQ(Board->GetCell(0, 20), 0);
}

TEST_F(BoardStep, WeightedHistoryFadesAndCountsOnlyFiringCells) {
    Life->GameType = gtWeightedLife;
    Board->WeightedHistory = true;
    Board->SetMaxColors(3);
    Start(Blinker);
    Board->Step(false);
    // With history on, a survivor stays in state 1 instead of ageing, since the higher states are
    // for fading cells.
    EXPECT_EQ(Board->GetCell(0, 0), 1);
    EXPECT_EQ(Board->GetCell(1, 0), 2);
    EXPECT_EQ(Board->GetCell(0, -1), 1);
    Board->Step(false);
    EXPECT_EQ(Board->GetCell(1, -1), 0); // the fading (1,0) adds nothing to its sum
    EXPECT_EQ(Board->GetCell(1, 0), 3);
    EXPECT_EQ(Board->GetCell(0, -1), 2);
    Board->Step(false);
    EXPECT_EQ(Board->GetCell(1, 0), 0);
    // In the step before, (0,-1) and (0,1) kept the centre firing; now both are fading, its sum is
    // 0 and it starts to fade too.
    EXPECT_EQ(Board->GetCell(0, 0), 2);
}

// Weights are not limited: a sum far outside the tables must not wrap round into them.
TEST_F(BoardStep, WeightedSumsOutsideTheTablesNeitherBearNorKeep) {
    Life->GameType = gtWeightedLife;
    // The row above the centre adds 2 * (2^31 - 1) + 4 = 2^32 + 2. Cut to 32 bits that would be 2,
    // a sum that lets the live centre survive.
    Board->Weights = {INT32_MAX, INT32_MAX, 4, 0, 0, 0, 0, 0, 0};
    Start({{-1, -1}, {0, -1}, {1, -1}, {0, 0}});
    Board->Step(false);
    EXPECT_EQ(Board->GetCell(0, 0), 0); // its sum is 2^32 + 2, not 2
}

// Around is the number of ring cells set to state 1 before the step.
struct TVoteCase {
    TCellState Centre;
    int Around;
    TCellState Expected;
};

void PrintTo(const TVoteCase& C, std::ostream* Out) {
    *Out << "state " << int(C.Centre) << " with " << C.Around << " around";
}

class BoardStepVote : public BoardStep, public ::testing::WithParamInterface<TVoteCase> {};

// "46789" counts the cell itself: a live cell stays as it is with six of nine.
TEST_P(BoardStepVote, TheBoxOfNineDecides) {
    const TVoteCase& C = GetParam();
    Life->GameType = gtVoteForLife;
    Board->SurviveSet = Bits({4, 6, 7, 8, 9});
    Board->SetMaxColors(8);
    const std::vector<TPoint> Ring = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    Start(std::vector<TPoint>(Ring.begin(), Ring.begin() + C.Around));
    if (C.Centre) Board->SetCell(0, 0, C.Centre);
    Board->Step(false);
    EXPECT_EQ(Board->GetCell(0, 0), C.Expected);
    // Only the first ChangeCounts entries are counted, as the list may be longer than what this
    // step recorded.
    const int32_t Recorded = static_cast<int32_t>(std::count_if(
        ChangeLists[C.Expected].begin(), ChangeLists[C.Expected].begin() + ChangeCounts[C.Expected],
        [](const TCellRec& R) { return R.x == 0 && R.y == 0; }));
    EXPECT_EQ(Recorded, C.Centre == C.Expected ? 0 : 1);
}

// Five around a live cell make six, which keeps it in state 3 without ageing; two make three and
// it dies; three make four and it stays. An empty cell is born in state 1 with four around but not
// with three.
INSTANTIATE_TEST_SUITE_P(Votes, BoardStepVote,
                         ::testing::Values(TVoteCase{3, 5, 3}, TVoteCase{3, 2, 0}, TVoteCase{1, 3, 1},
                                           TVoteCase{0, 4, 1}, TVoteCase{0, 3, 0}));

TEST_F(BoardStep, AnUnknownGameComputesNothingAndNoGameMeansLife) {
    Start(Blinker);
    Life->GameType = 0;
    Board->Step(false);
    EXPECT_EQ(Board->ChangeCount, 0);
    EXPECT_EQ(Board->GetCell(-1, 0), 1);

    // The step before changed nothing, so the blinker is still in its starting position.
    Life = nullptr;
    Board->Step(false);
    EXPECT_EQ(Board->ChangeCount, 5); // two deaths, two births, the centre ages
    EXPECT_EQ(Board->GetCell(0, 1), 1);
    EXPECT_EQ(Board->GetCell(-1, 0), 0);
}

TEST_F(BoardStep, ListsGrowPastAHundredAndKeepTheirStorage) {
    for (int32_t X = -75; X < 75; ++X)
        Board->SetCell(X, 0, 1);
    Board->Step(false);
    EXPECT_EQ(ChangeCounts[0], 2);   // the two ends
    EXPECT_EQ(ChangeCounts[1], 296); // born above and below the inner cells
    EXPECT_EQ(ChangeCounts[2], 148); // the inner cells age
    EXPECT_EQ(Board->ChangeCount, 446);
    EXPECT_EQ(Board->Population, 444);
    ASSERT_GE(ChangeLists[1].size(), 296u);
    // Recorded block column by block column, then block row, x offset and y offset.
    auto Key = [](const TCellRec& R) {
        // Measured from the lowest coordinate, so that / and % work on numbers of zero or more: x
        // = -75 gives 225, block 22, offset 5.
        const int32_t DX = R.x - Board->MinCoord, DY = R.y - Board->MinCoord;
        return std::tuple(DX / 10, DY / 10, DX % 10, DY % 10);
    };
    EXPECT_TRUE(std::is_sorted(ChangeLists[1].begin(), ChangeLists[1].begin() + 296,
                               [&](const TCellRec& A, const TCellRec& B) { return Key(A) < Key(B); }));
    std::array<size_t, 9> Sizes;
    for (int S = 0; S <= 8; ++S)
        Sizes[S] = ChangeLists[S].size();
    Board->Step(false);
    for (int S = 0; S <= 8; ++S)
        EXPECT_GE(ChangeLists[S].size(), Sizes[S]);
    // The second step bears 2 * 146 cells above and below and one at each end, 294 in all. The
    // lists keep their size, so the counts alone bound the valid records.
    EXPECT_LT(ChangeCounts[1], 296);
}

TEST_F(BoardStep, UpdateMaxPopulationKeepsTheEarlierGenerationOnATie) {
    // The rounds build on each other: each starts from the maximum the last one left. Population 5
    // at generation 7 only ties, so generation 3 stays.
    struct {
        int32_t Population, Cycle, Max, MaxGen;
    } const Rounds[] = {{5, 3, 5, 3}, {5, 7, 5, 3}, {6, 9, 6, 9}, {2, 10, 6, 9}};
    for (const auto& R : Rounds) {
        Board->Population = R.Population;
        CycleNumber = R.Cycle;
        Board->UpdateMaxPopulation();
        EXPECT_EQ(Board->MaxPopulation, R.Max);
        EXPECT_EQ(Board->MaxPopulationGen, R.MaxGen);
    }
}

TEST_F(BoardStep, RunningOutOfMemoryStopsTheRunAndKeepsTheBoard) {
    Start(Blinker);
    Main.Running = true;
    const int SttBars = Main.SttBarUpdates;
    for (auto& List : ChangeLists)
        std::vector<TCellRec>().swap(List); // the first change must allocate
    // Must come directly before the step, because the first allocation after it takes the failure.
    FailNextAllocation();
    Board->Step(false);
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Memory low - restart the program!");
    EXPECT_EQ(Boxes.Shown[0].Caption, "Cell allocation error");
    EXPECT_EQ(Boxes.Shown[0].Icon, TMsgIcon::Error);
    EXPECT_EQ(Boxes.Shown[0].Buttons, TMsgButtons::Ok);
    EXPECT_FALSE(Main.Running);
    EXPECT_EQ(Main.SttBarUpdates, SttBars + 1);
    // The failed generation is neither counted nor applied, not even in part.
    EXPECT_EQ(CycleNumber, 0);
    EXPECT_FALSE(PatternModified);
    EXPECT_EQ(LivePositions(), (std::set<std::pair<int32_t, int32_t>>{{-1, 0}, {0, 0}, {1, 0}}));

    Board->Step(false); // memory is back: the next generation goes through
    EXPECT_EQ(Board->ChangeCount, 5);
    EXPECT_EQ(CycleNumber, 1);
}

} // namespace
