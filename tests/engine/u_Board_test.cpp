/*
 * Checks how TBoard stores its cells: size limits, coordinates and blocks, the counts and boxes
 * kept by SetCell, clearing, cropping, random filling and the number of states. The global
 * allocation functions are replaced first, so that one chosen allocation can fail; other tests of
 * the program use this too. The tests write cells, then compare the board with globals such as
 * CellBox, BlockBox, CycleNumber and PatternModified. Those that use random numbers rely on the
 * fixed sequence that follows from RandSeed.
 */
#include "EngineFixture.h"

#include <dlfcn.h>

#include <cstdlib>
#include <new>

// A test allocator: FailNextAllocation makes the next plain or nothrow array allocation fail once,
// as if memory had run out. Every other allocation goes to the allocator that would have served it.
namespace {
// Shared by both operators below: whichever is called first takes the failure and clears the flag.
bool FailOnce = false;

// RTLD_NEXT searches the libraries loaded after this one, so it finds the definition that the
// operator here hides. TFn must match the signature of the named function, since dlsym gives only
// an untyped pointer.
template <typename TFn> TFn NextDefinition(const char* Name) {
    return reinterpret_cast<TFn>(dlsym(RTLD_NEXT, Name));
}
} // namespace

// Outside the unnamed namespace, because the step tests declare and call it as well.
void FailNextAllocation() {
    FailOnce = true;
}

// Replaces the plain operator new of the whole program. The memory still comes from the hidden
// allocator, so operator delete, which is not replaced here, can release it.
void* operator new(std::size_t Size) {
    if (FailOnce) {
        // Cleared before the throw, so that allocations made while the error is handled succeed.
        FailOnce = false;
        throw std::bad_alloc();
    }
    // Looked up on the first call and kept. Calling ::operator new here instead would come
    // straight back to this function.
    static const auto Next = NextDefinition<void* (*)(std::size_t)>("_Znwm");
    return Next(Size);
}

// Must report failure by a null pointer: an exception leaving a noexcept function would end the
// program.
void* operator new[](std::size_t Size, const std::nothrow_t& Tag) noexcept {
    if (FailOnce) {
        FailOnce = false;
        return nullptr;
    }
    static const auto Next =
        NextDefinition<void* (*)(std::size_t, const std::nothrow_t&)>("_ZnamRKSt9nothrow_t");
    return Next(Size, Tag);
}

namespace {

using BoardStorage = EngineFixture;

// Request is what SetSize is given, Side what the board then has, and Clears tells whether the
// pattern is lost.
struct TSizeCase {
    int32_t Request;
    int32_t Side;
    bool Clears;
};

void PrintTo(const TSizeCase& C, std::ostream* Out) {
    *Out << C.Request << " gives " << C.Side;
}

class BoardSizing : public EngineFixture, public ::testing::WithParamInterface<TSizeCase> {};

TEST_P(BoardSizing, LimitsAndRoundsTheRequestAndClearsUnlessItEqualsTheSide) {
    const TSizeCase C = GetParam();
    // This write also sets PatternModified, so the flag stays true if the pattern is kept and is
    // false after a clear.
    Board->SetCell(5, 5, 1);
    CycleNumber = 7;
    Board->SetSize(C.Request);
    EXPECT_EQ(Board->GetSize(), C.Side);
    EXPECT_EQ(Board->GetCell(5, 5), C.Clears ? 0 : 1);
    EXPECT_EQ(CycleNumber, C.Clears ? 0 : 7);
    EXPECT_EQ(PatternModified, !C.Clears);
}

// A request is limited to 20..1500 and rounded down to a multiple of 20, so 39 gives 20 and 1501
// gives 1500. 610 gives the side of 600 that the board already has but still clears it, since the
// request itself differs.
INSTANTIATE_TEST_SUITE_P(OnSide600, BoardSizing,
                         ::testing::Values(TSizeCase{25, 20, true}, TSizeCase{39, 20, true},
                                           TSizeCase{0, 20, true}, TSizeCase{-5, 20, true},
                                           TSizeCase{1501, 1500, true}, TSizeCase{1600, 1500, true},
                                           TSizeCase{610, 600, true}, TSizeCase{600, 600, false}));

// A side S covers -S/2 to S/2 - 1 in blocks of ten cells: 1500 gives -750..749 and the blocks
// 0..149.
struct TSpanCase {
    int32_t Side, MinCoord, MaxCoord, LastBlock;
};

void PrintTo(const TSpanCase& C, std::ostream* Out) {
    *Out << "side " << C.Side;
}

class BoardSpan : public EngineFixture, public ::testing::WithParamInterface<TSpanCase> {};

TEST_P(BoardSpan, CoordinatesAndBlocksFollowTheSide) {
    const TSpanCase C = GetParam();
    Board->SetSize(C.Side);
    EXPECT_EQ(Board->MinCoord, C.MinCoord);
    EXPECT_EQ(Board->MaxCoord, C.MaxCoord);
    EXPECT_EQ(Board->LastBlock, C.LastBlock);
    EXPECT_TRUE(Board->InBoard(C.MinCoord, C.MaxCoord));
    EXPECT_FALSE(Board->InBoard(C.MinCoord - 1, 0));
    EXPECT_FALSE(Board->InBoard(0, C.MaxCoord + 1));
    int32_t BI, BJ;
    // Opposite ends on the two axes, so that mixed-up axes would be noticed.
    Board->CellToBlock(C.MaxCoord, C.MinCoord, BI, BJ);
    EXPECT_EQ(BI, C.LastBlock);
    EXPECT_EQ(BJ, 0);
}

INSTANTIATE_TEST_SUITE_P(Sides, BoardSpan,
                         ::testing::Values(TSpanCase{20, -10, 9, 1}, TSpanCase{1500, -750, 749, 149}));

TEST_F(BoardStorage, ANewBoardTakesEvenTheSmallestRequest) {
    TBoard Fresh;
    EXPECT_EQ(Fresh.GetSize(), 1);
    // The request equals the side of the new board, yet it is raised to 20 and carried out, not
    // passed over as a size already in use.
    Fresh.SetSize(1);
    EXPECT_EQ(Fresh.GetSize(), 20);
    // An empty box has its left and top at the highest coordinate and its right and bottom at the
    // lowest, so the first cell sets all four sides.
    EXPECT_EQ(CellBox, (TRect{9, 9, -10, -10}));
}

TEST_F(BoardStorage, ClampToBoardMovesOnlyPointsOffTheBoard) {
    int32_t X = -400, Y = 12;
    Board->ClampToBoard(X, Y);
    // Each axis is limited by itself: x moves to the edge while y, already on the board, stays.
    EXPECT_EQ((TPoint{X, Y}), (TPoint{-300, 12}));
    X = 500;
    Y = 300;
    Board->ClampToBoard(X, Y);
    EXPECT_EQ((TPoint{X, Y}), (TPoint{299, 299}));
}

TEST_F(BoardStorage, SetCellKeepsCountsAndBoxes) {
    Board->SetCell(3, -4, 2);
    Board->SetCell(-25, 17, 1);
    EXPECT_EQ(Board->Population, 2);
    EXPECT_EQ(Board->StateCounts[1], 1);
    EXPECT_EQ(Board->StateCounts[2], 1);
    EXPECT_EQ(CellBox, (TRect{-25, -4, 3, 17}));
    // Block numbers count tens from -300: x from -25 to 3 gives 27 to 30, and y from -4 to 17
    // gives 29 to 31.
    EXPECT_EQ(BlockBox, (TRect{27, 29, 30, 31}));
    EXPECT_EQ(Board->Block(30, 29).Count, 1);

    // A change between live states moves the state count only.
    Board->SetCell(3, -4, 5);
    EXPECT_EQ(Board->Population, 2);
    EXPECT_EQ(Board->StateCounts[2], 0);
    EXPECT_EQ(Board->StateCounts[5], 1);

    // A death keeps the boxes; they shrink only when recomputed.
    Board->SetCell(-25, 17, 0);
    EXPECT_EQ(Board->Population, 1);
    EXPECT_EQ(Board->StateCounts[1], 0);
    EXPECT_EQ(Board->Block(27, 31).Count, 0);
    EXPECT_EQ(CellBox, (TRect{-25, -4, 3, 17}));
    // The remaining cell is (3,-4), so both boxes shrink to it and its block.
    Board->RecomputeBounds(true);
    EXPECT_EQ(CellBox, (TRect{3, -4, 3, -4}));
    EXPECT_EQ(BlockBox, (TRect{30, 29, 30, 29}));
}

TEST_F(BoardStorage, SetCellMarksThePatternModifiedOnlyOnTheBoard) {
    // On a side of 600 the coordinates run from -300 to 299, so these two writes miss the board by
    // one cell and must be ignored.
    Board->SetCell(300, 0, 1);
    Board->SetCell(0, -301, 1);
    EXPECT_FALSE(PatternModified);
    EXPECT_EQ(Board->Population, 0);
    Board->SetCell(0, 0, 0); // no change, still a write on the board
    EXPECT_TRUE(PatternModified);
    EXPECT_EQ(Board->Population, 0);
}

TEST_F(BoardStorage, GetCellReadsZeroJustOutsideEveryEdge) {
    Board->SetSize(20);
    // All edge cells are alive, so a read that wrapped round or slipped to a neighbouring cell
    // would give 1 and not 0.
    for (int32_t I = -10; I <= 9; ++I)
        Place({{I, -10}, {I, 9}, {-10, I}, {9, I}});
    for (int32_t I = -10; I <= 9; ++I) {
        EXPECT_EQ(Board->GetCell(I, -11), 0);
        EXPECT_EQ(Board->GetCell(I, 10), 0);
        EXPECT_EQ(Board->GetCell(-11, I), 0);
        EXPECT_EQ(Board->GetCell(10, I), 0);
        EXPECT_EQ(Board->GetCell(I, 9), 1);
    }
}

struct TCycleCase {
    int32_t MaxColors;
    TCellState Start;
    std::vector<TCellState> Then; // the states after each click
};

void PrintTo(const TCycleCase& C, std::ostream* Out) {
    *Out << "state " << int(C.Start) << " of " << C.MaxColors;
}

class BoardCycle : public EngineFixture, public ::testing::WithParamInterface<TCycleCase> {};

// A click goes to the next state and from the highest one back to 0. A cell above the states in
// use, such as 5 of 3, also goes to 0.
TEST_P(BoardCycle, ClicksStepThroughTheStatesInUse) {
    const TCycleCase& C = GetParam();
    Board->SetMaxColors(C.MaxColors);
    Board->SetCell(1, 1, C.Start);
    for (TCellState Expected : C.Then) {
        Board->CycleCell(1, 1);
        EXPECT_EQ(Board->GetCell(1, 1), Expected);
    }
    EXPECT_EQ(Board->Population, Board->GetCell(1, 1) ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(States, BoardCycle,
                         ::testing::Values(TCycleCase{1, 0, {1, 0}}, TCycleCase{3, 0, {1, 2, 3, 0}},
                                           TCycleCase{3, 5, {0}}));

TEST_F(BoardStorage, ClearResetsThePatternAndKeepsTheSettings) {
    Place({{1, 1}, {2, 2}});
    CycleNumber = 12;
    // Set by hand, as no generation is run here that could raise the maximum.
    Board->MaxPopulation = 40;
    Board->MaxPopulationGen = 3;
    Board->Wrap = true;
    Board->SetMaxColors(4);
    DescriptionLines = {"a line"};
    Main.CurrentFileName = "glider.rle";
    Main.Running = true;
    Selection->Active = true;
    // Read just before the clear, so that the checks below count its own updates: one of the
    // caption and one of the status bar.
    const int Captions = Main.CaptionUpdates, SttBars = Main.SttBarUpdates;

    EXPECT_TRUE(Board->Clear(false));
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_EQ(Board->Population, 0);
    EXPECT_EQ(Board->StateCounts[1], 0);
    EXPECT_EQ(Board->GetCell(1, 1), 0);
    EXPECT_EQ(CycleNumber, 0);
    EXPECT_EQ(Board->MaxPopulation, 0);
    EXPECT_EQ(Board->MaxPopulationGen, 0);
    EXPECT_EQ(Main.CurrentFileName, "Noname.tvx");
    EXPECT_FALSE(Main.FileNameSelected);
    EXPECT_FALSE(Main.Running);
    EXPECT_TRUE(DescriptionLines.empty());
    EXPECT_FALSE(Selection->Active);
    // The reversed boxes of an empty board, for a side of 600 with the blocks 0..59.
    EXPECT_EQ(CellBox, (TRect{299, 299, -300, -300}));
    EXPECT_EQ(BlockBox, (TRect{59, 59, 0, 0}));
    EXPECT_FALSE(PatternModified);
    EXPECT_EQ(Main.CaptionUpdates, Captions + 1);
    EXPECT_EQ(Main.SttBarUpdates, SttBars + 1);
    EXPECT_TRUE(Board->Wrap);
    EXPECT_EQ(Board->MaxColors, 4);
}

TEST_F(BoardStorage, ClearAsksOnlyAboutAModifiedPattern) {
    Board->SetCell(1, 1, 1);
    // Without this reset the clear would ask first, since the write above marks the pattern as
    // modified.
    PatternModified = false;
    EXPECT_TRUE(Board->Clear(true));
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_EQ(Board->Population, 0);
}

TEST_F(BoardStorage, ClearAnsweredNoChangesNothing) {
    Board->SetCell(1, 1, 1);
    CycleNumber = 5;
    Main.CurrentFileName = "glider.rle";
    const int SttBars = Main.SttBarUpdates;
    // Queues the reply the message box will give, so the test needs no user.
    Boxes.Answers = {TMsgResult::No};

    EXPECT_FALSE(Board->Clear(true));
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "Are you sure you want to clear the board?");
    EXPECT_EQ(Boxes.Shown[0].Buttons, TMsgButtons::YesNo);
    EXPECT_EQ(Board->GetCell(1, 1), 1);
    EXPECT_EQ(CycleNumber, 5);
    EXPECT_EQ(Main.CurrentFileName, "glider.rle");
    EXPECT_TRUE(PatternModified);
    // Even a refused clear refreshes the status bar once.
    EXPECT_EQ(Main.SttBarUpdates, SttBars + 1);

    Boxes.Answers = {TMsgResult::Yes};
    EXPECT_TRUE(Board->Clear(true));
    EXPECT_EQ(Board->Population, 0);
    EXPECT_FALSE(PatternModified);
}

TEST_F(BoardStorage, PatternRectIsExactAndEmptyGivesLeftAboveRight) {
    const TRect Empty = Board->PatternRect();
    // With left past right, a loop over the columns of an empty pattern runs no rounds.
    EXPECT_GT(Empty.Left, Empty.Right);
    EXPECT_GT(Empty.Top, Empty.Bottom);
    Place({{-7, 3}, {12, -40}, {0, 0}});
    Board->SetCell(12, -40, 0); // CellBox keeps it; the pattern rectangle does not
    EXPECT_EQ(Board->PatternRect(), (TRect{-7, 0, 0, 3}));
    EXPECT_EQ(CellBox, (TRect{-7, -40, 12, 3}));
}

TEST_F(BoardStorage, CropToRemovesTheCellsOutsideAndRebuildsTheBoxes) {
    Place({{-20, -20}, {0, 0}, {5, 3}, {40, 2}, {2, 40}});
    // The sides of the rectangle belong to it: (5,3) lies on the right one and is kept.
    Board->CropTo({-1, -1, 5, 5});
    EXPECT_EQ(Board->Population, 2);
    EXPECT_EQ(Board->GetCell(0, 0), 1);
    EXPECT_EQ(Board->GetCell(5, 3), 1);
    EXPECT_EQ(CellBox, (TRect{0, 0, 5, 3}));
    EXPECT_EQ(BlockBox, (TRect{30, 30, 30, 30}));
}

TEST_F(BoardStorage, CropToARectHoldingEverythingStillRecomputesTheBoxes) {
    Place({{-20, -20}, {0, 0}, {5, 3}});
    Board->SetCell(-20, -20, 0);
    // Nothing lies outside, but the death at (-20,-20) has left the boxes too large, and they must
    // shrink all the same.
    Board->CropTo({-300, -300, 299, 299});
    EXPECT_EQ(Board->Population, 2);
    EXPECT_EQ(CellBox, (TRect{0, 0, 5, 3}));
    EXPECT_EQ(BlockBox, (TRect{30, 30, 30, 30}));
}

// The first numbers of Random(100) from seed 0 are 0, 3, 86, 20, 27, 67: with a view of two
// columns and three rows, a fill of 50 % sets the first two cells of each column.
TEST_F(BoardStorage, RandomFillDrawsOneNumberPerVisibleCellColumnByColumn) {
    // The view is set directly, with no centring, so the fill covers the columns 4..5 and the rows
    // 6..8.
    Board->ViewLeft = 4;
    Board->ViewTop = 6;
    Board->ViewCols = 2;
    Board->ViewRows = 3;
    Board->RandomFill(50);
    EXPECT_EQ(Board->Population, 4);
    for (TPoint P : {TPoint{4, 6}, TPoint{4, 7}, TPoint{5, 6}, TPoint{5, 7}})
        EXPECT_EQ(Board->GetCell(P.X, P.Y), 1);
    EXPECT_EQ(Board->GetCell(4, 8), 0);
    EXPECT_EQ(Board->GetCell(5, 8), 0);
    EXPECT_EQ(Random(100), 31); // the seventh number: exactly six were drawn
}

TEST_F(BoardStorage, RandomFillOfNoneAndOfAll) {
    // The fill's redraw takes the view counts from the paint box: 4 x 5 cells of size 7.
    Main.Width = 29;
    Main.Height = 36;
    Board->ViewCols = 4;
    Board->ViewRows = 5;
    Board->SetCell(0, 0, 3);
    Board->RandomFill(0);
    EXPECT_EQ(Board->Population, 1);
    EXPECT_EQ(Board->GetCell(0, 0), 3); // a cell not chosen keeps its state
    // Numbers are drawn even at 0 %, which moves the seed on from 0.
    EXPECT_NE(RandSeed, 0u);

    // Random(100) stays below 100, so every visible cell is chosen. The cell at (0,0) in state 3
    // is set to 1 as well, which is why state 1 counts all 20.
    Board->RandomFill(100);
    EXPECT_EQ(Board->Population, 20);
    EXPECT_EQ(Board->StateCounts[1], 20);
    EXPECT_EQ(Board->GetCell(Board->ViewLeft + 3, Board->ViewTop + 4), 1);
}

TEST_F(BoardStorage, RandomFillClearsFirstWhenAsked) {
    RndFillClears = true;
    Main.Width = 29; // 4 x 4 cells of size 7
    Main.Height = 29;
    Board->ViewCols = 4;
    Board->ViewRows = 4;
    // Far outside the small view, so the fill itself could not remove it; it can only go by the
    // clear.
    Board->SetCell(100, 100, 1);
    CycleNumber = 9;
    Board->RandomFill(0);
    EXPECT_EQ(Board->Population, 0);
    EXPECT_EQ(CycleNumber, 0);
    EXPECT_EQ(Board->ViewLeft, -2); // centred on (0,0) by the clear
    EXPECT_EQ(Board->ViewTop, -2);
    const uint32_t AfterFill = RandSeed;
    // Draws 16 numbers from the same start, one for each of the 4 x 4 cells. Equal seeds show that
    // the fill drew exactly that many.
    RandSeed = 0;
    for (int I = 0; I < 16; ++I)
        Random(100);
    EXPECT_EQ(RandSeed, AfterFill);
}

TEST_F(BoardStorage, RandomizeStatesRecoloursOnlyLiveCells) {
    Board->SetMaxColors(8);
    Place({{0, 0}, {0, 2}, {1, 1}});
    // One number is drawn per live cell. If empty cells used numbers up, the third one would not
    // go to (1,1).
    Board->RandomizeStates(8);
    // 1 + Random(8) from seed 0 gives 1, 1, 7: columns outer, rows inner.
    EXPECT_EQ(Board->GetCell(0, 0), 1);
    EXPECT_EQ(Board->GetCell(0, 2), 1);
    EXPECT_EQ(Board->GetCell(1, 1), 7);
    EXPECT_EQ(Board->GetCell(0, 1), 0);
    EXPECT_EQ(Board->StateCounts[7], 1);
    EXPECT_EQ(Board->Population, 3);
}

class BoardMaxColors : public EngineFixture,
                       public ::testing::WithParamInterface<std::pair<int32_t, int32_t>> {};

// Numbers below 1 become 1 and numbers above 8 become 8.
TEST_P(BoardMaxColors, LimitsTheCountTo1To8) {
    Board->SetMaxColors(GetParam().first);
    EXPECT_EQ(Board->MaxColors, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Counts, BoardMaxColors,
                         ::testing::Values(std::pair{0, 1}, std::pair{-3, 1}, std::pair{9, 8},
                                           std::pair{5, 5}, std::pair{1, 1}, std::pair{8, 8}));

TEST_F(BoardStorage, ConstructionWithoutMemoryReportsAndEnds) {
    // The step's threads may be running: the child starts afresh rather than from a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in a child process, so the exit and the pending failure do not touch the
    // other tests. The text is matched against what the child writes on stderr.
    EXPECT_EXIT(
        {
            SetMessageBoxes(nullptr); // the console box reports on stderr
            FailNextAllocation();
            TBoard Starved;
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "Board initialization error: Memory low!");
}

} // namespace

// The pattern rectangle is read from the bit planes; it must be the box of the live
// cells exactly, also after deaths have left the block box larger than the pattern.
TEST_F(BoardStorage, PatternRectIsTheBoxOfTheLiveCells) {
    for (int Round = 0; Round < 20; ++Round) {
        Board->Clear(false);
        const int32_t N = 1 + Random(12);
        // Two draws may hit the same cell, so there can be fewer than N live cells.
        for (int32_t K = 0; K < N; ++K)
            Board->SetCell(Board->MinCoord + Random(600), Board->MinCoord + Random(600),
                           static_cast<TCellState>(1 + Random(2)));
        for (int32_t K = 0; K < N / 2; ++K) { // deaths: the block box stays as it was
            // Read again for each death, because the one before has taken a cell away.
            const std::vector<TCellRec> Live = LiveCells();
            const TCellRec& Dead = Live[Random(static_cast<int32_t>(Live.size()))];
            Board->SetCell(Dead.x, Dead.y, 0);
        }
        // Starts reversed like an empty box, so the first live cell sets all four sides.
        TRect Expected{Board->MaxCoord, Board->MaxCoord, Board->MinCoord, Board->MinCoord};
        for (const TCellRec& R : LiveCells()) {
            // The type is named because the record's coordinates are 16 bits wide and the box's
            // are 32, so std::min could not deduce one type.
            Expected.Left = std::min<int32_t>(Expected.Left, R.x);
            Expected.Right = std::max<int32_t>(Expected.Right, R.x);
            Expected.Top = std::min<int32_t>(Expected.Top, R.y);
            Expected.Bottom = std::max<int32_t>(Expected.Bottom, R.y);
        }
        EXPECT_EQ(Board->PatternRect(), Expected) << "round " << Round;
    }
}
