// The generation step against a plain reading of its definition: every active block loaded
// into WorkWindow, every cell decided one by one. Lists, lattice and counters must agree
// exactly, for every game, on all kinds of rules and boards, on every path of vector
// instructions the processor runs, on one thread and in parts on several.
#include "EngineFixture.h"
#include "u_BoardStepPath.h"
#include "u_StepThreads.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace {

using TLists = std::array<std::vector<TCellRec>, 9>;

constexpr uint16_t Bits(std::initializer_list<int> Ns) {
    uint16_t Set = 0;
    for (int N : Ns)
        Set |= static_cast<uint16_t>(1u << N);
    return Set;
}

// --- The definition, cell by cell on WorkWindow ---

constexpr int DX[9] = {-1, 0, 1, -1, 0, 1, -1, 0, 1};
// Index 4 is the cell itself, and the order matches Board->Weights: K = 0 is the neighbour at (-1,
// -1). Reordering the offsets would pair neighbours with the wrong weights.
constexpr int DY[9] = {-1, -1, -1, 0, 0, 0, 1, 1, 1};

bool In(uint16_t Set, int N) {
    return N < 16 && ((Set >> N) & 1);
}

// A survivor grows older up to M and then stays. A state above the count falls back to it: C = 8
// with M = 3 gives 3. With M = 0 even a survivor becomes 0.
int Aged(int C, int M) {
    return C < M ? C + 1 : M;
}

// State 1 stays while it survives, otherwise it starts to fade. With M = 3 the path is 1, 2, 3, 0;
// with M = 1 the cell is gone at once. Survives is not read for states from 2 up.
int Faded(int C, bool Survives, int M) {
    if (C == 1) return Survives ? 1 : (1 < M ? 2 : 0);
    return C < M ? C + 1 : 0;
}

// WithMe adds the cell itself, which raises the highest result from 8 to 9. Firing counts state 1
// only, so fading cells are ignored.
int Count(int X, int Y, bool WithMe, bool Firing) {
    int N = 0;
    for (int K = 0; K < 9; ++K) {
        const int S = WorkWindow[X + DX[K]][Y + DY[K]];
        if ((WithMe || K != 4) && (Firing ? S == 1 : S != 0)) ++N;
    }
    return N;
}

// Unlike Count, this includes the cell itself through Weights[4]. A rule that should not see its
// own cell gives it the weight 0.
int64_t Sum(int X, int Y, bool Firing) {
    int64_t S = 0;
    for (int K = 0; K < 9; ++K) {
        const int C = WorkWindow[X + DX[K]][Y + DY[K]];
        if (Firing ? C == 1 : C != 0) S += Board->Weights[K];
    }
    return S;
}

// The range is tested before the narrowing cast and the lookup; a sum beyond the table simply
// counts as not listed.
bool Listed(const TSumTable& T, int64_t S) {
    return S >= TSumTable::Lowest && S <= TSumTable::Highest && T.Contains(static_cast<int32_t>(S));
}

// Reads the old states from WorkWindow and writes nothing, so the order in which cells are decided
// cannot affect the result. An unknown game returns the state unchanged.
int Next(TGameType Game, int X, int Y) {
    const TBoard& B = *Board;
    const int C = WorkWindow[X][Y], M = B.MaxColors;
    switch (Game) {
    case gtLife: {
        const int N = Count(X, Y, false, false);
        if (C == 0) return In(B.BirthSet, N);
        return In(B.SurviveSet, N) ? Aged(C, M) : 0;
    }
    case gtGenerations: {
        // A fading cell moves on without looking at its neighbours.
        if (C >= 2) return Faded(C, false, M);
        const int N = Count(X, Y, false, true);
        if (C == 0) return In(B.BirthSet, N);
        return Faded(C, In(B.SurviveSet, N), M);
    }
    case gtWeightedLife: {
        if (B.WeightedHistory) {
            if (C >= 2) return Faded(C, false, M);
            const int64_t S = Sum(X, Y, true);
            // The bool turns into the new state: 1 for a birth, 0 for none.
            if (C == 0) return Listed(B.BirthSums, S);
            return Faded(C, Listed(B.SurviveSums, S), M);
        }
        const int64_t S = Sum(X, Y, false);
        if (C == 0) return Listed(B.BirthSums, S);
        return Listed(B.SurviveSums, S) ? Aged(C, M) : 0;
    }
    case gtVoteForLife:
        // One set decides for empty and live cells alike, with the cell itself counted. A live
        // cell that passes keeps its state, so MaxColors plays no part here.
        if (!In(B.SurviveSet, Count(X, Y, true, false))) return 0;
        return C == 0 ? 1 : C;
    }
    return C;
}

// Sorts the changes into lists by their new state, with deaths in list 0. Entries follow the block
// column, the block row, then x and y inside the block; ExpectSameLists compares entry by entry,
// so this loop order is part of the expectation.
TLists DefinedLists() {
    TLists Lists;
    const TBoard& B = *Board;
    const TGameType Game = Life ? Life->GameType : gtLife;
    if (Game < 1 || Game > 4) return Lists;
    TRect R{0, 0, B.LastBlock, B.LastBlock};
    // Without wrap, a change can reach at most one cell past the occupied blocks, so one more
    // block on each side is enough. The limits keep the indices on the board.
    if (!B.Wrap)
        R = {std::max(BlockBox.Left - 1, 0), std::max(BlockBox.Top - 1, 0),
             std::min(BlockBox.Right + 1, B.LastBlock), std::min(BlockBox.Bottom + 1, B.LastBlock)};
    for (int BI = R.Left; BI <= R.Right; ++BI)
        for (int BJ = R.Top; BJ <= R.Bottom; ++BJ) {
            // A block turned down here adds no entries, even under a rule with birth on 0
            // neighbours.
            if (!Board->BlockIsActive(BI, BJ)) continue;
            // Next reads the shared window, so the block must be loaded first. Its cells start at
            // index 1, which leaves a border of one cell for the neighbours.
            Board->LoadWindow(BI, BJ);
            for (int I = 0; I < 10; ++I)
                for (int J = 0; J < 10; ++J) {
                    const int S = Next(Game, 1 + I, 1 + J);
                    // Only real changes are listed; a survivor that keeps its state appears
                    // nowhere. With MinCoord = -30, block 2 and I = 4 the x is -30 + 20 + 4 = -6.
                    if (S != WorkWindow[1 + I][1 + J])
                        Lists[S].push_back({static_cast<int16_t>(B.MinCoord + 10 * BI + I),
                                            static_cast<int16_t>(B.MinCoord + 10 * BJ + J),
                                            static_cast<TCellState>(S)});
                }
        }
    return Lists;
}

// --- The cases ---

struct TCase {
    std::string Name;
    TGameType Game;
    int32_t Size;
    bool Wrap;
    // The count in force during the generations. It may be lower than HighestState, which leaves
    // states above the count on the board.
    int32_t MaxColors;
    int32_t HighestState; // random states 1..HighestState in the soup
    // The chance of each cell inside Soup to be filled.
    int32_t Percent;
    TRect Soup; // cells filled, in cell coordinates
    int32_t Generations;
    // Writes the compiled fields directly, so these cases do not depend on rule texts.
    std::function<void(TBoard&)> Rule;
};

// GoogleTest finds this function through the type of its argument, so it must stay in the
// namespace of TCase. Failures then show the name.
void PrintTo(const TCase& C, std::ostream* Out) {
    *Out << C.Name;
}

// Serves life, generations and the vote. The vote cases pass 0 for Birth because that game reads
// SurviveSet only.
void LifeRule(TBoard& B, uint16_t Survive, uint16_t Birth) {
    B.SurviveSet = Survive;
    B.BirthSet = Birth;
}

void Weighted(TBoard& B, std::array<int32_t, 9> W, std::initializer_list<int> Survive,
              std::initializer_list<int> Birth, bool History) {
    B.Weights = W;
    // Set only adds entries, so both tables are emptied first.
    B.SurviveSums.ClearAll();
    B.BirthSums.ClearAll();
    for (int S : Survive)
        B.SurviveSums.Set(S, true);
    for (int S : Birth)
        B.BirthSums.Set(S, true);
    B.WeightedHistory = History;
}

// Larger than every board below; the test cuts it down to the board's coordinates.
const TRect Whole{-10000, -10000, 10000, 10000};

const TCase Cases[] = {
    {"LifeTorus", gtLife, 60, true, 2, 1, 45, Whole, 12,
     [](TBoard& B) {
         LifeRule(B, Bits({2, 3}), Bits({3}));
     }},
    {"LifeDenseTorus", gtLife, 40, true, 2, 1, 90, Whole, 4,
     [](TBoard& B) {
         LifeRule(B, Bits({2, 3}), Bits({3}));
     }},
    {"LifeSparsePlane", gtLife, 100, false, 3, 1, 8, Whole, 10,
     [](TBoard& B) {
         LifeRule(B, Bits({2, 3}), Bits({3}));
     }},
    {"LifeOneState", gtLife, 40, true, 1, 3, 40, Whole, 6,
     [](TBoard& B) {
         // With a count of 1 the soup's states 2 and 3 fall to 1 when they survive, which is a
         // change without a birth or death.
         LifeRule(B, Bits({2, 3}), Bits({3}));
     }},
    {"LifeNoStates", gtLife, 40, false, 0, 2, 40, Whole, 4,
     [](TBoard& B) {
         // With a count of 0 every live cell dies, whatever its neighbours, while births still
         // write state 1.
         LifeRule(B, Bits({1, 2, 3}), Bits({3}));
     }},
    {"LifeStatesAboveTheCount", gtLife, 40, true, 3, 8, 50, Whole, 6,
     [](TBoard& B) {
         // A surviving cell in state 8 drops straight to 3 and so shows up in list 3.
         LifeRule(B, Bits({2, 3, 4}), Bits({3, 6}));
     }},
    {"LifeCornerOfAPlane",
     gtLife,
     60,
     false,
     4,
     2,
     50,
     {10, 10, 29, 29},
     12,
     [](TBoard& B) {
         // The soup touches 29, the last coordinate of a board of 60, where a plane has no
         // neighbours beyond the edge.
         LifeRule(B, Bits({2, 3}), Bits({3}));
     }},
    {"LifeMiddleOfALargeTorus",
     gtLife,
     1500,
     true,
     2,
     1,
     50,
     {-30, -700, 30, -620},
     6,
     [](TBoard& B) {
         LifeRule(B, Bits({2, 3}), Bits({3, 6}));
     }},
    {"LifeMiddleOfAPlane",
     gtLife,
     400,
     false,
     2,
     1,
     50,
     {-45, -33, 17, 21},
     8,
     [](TBoard& B) {
         LifeRule(B, Bits({2, 3}), Bits({3}));
     }},
    {"LifeBirthWithoutNeighbours",
     gtLife,
     60,
     false,
     2,
     1,
     20,
     {-5, -5, 5, 5},
     3,
     [](TBoard& B) {
         // An empty cell with no live neighbour is born, so whole empty stretches of an active
         // block change at once.
         LifeRule(B, Bits({0, 8}), Bits({0, 5}));
     }},
    {"LifeEverySurvivalCount", gtLife, 40, true, 5, 2, 35, Whole, 6,
     [](TBoard& B) {
         // No live cell ever dies here. Once it has reached state 5 it stops changing and must
         // vanish from the lists.
         LifeRule(B, Bits({0, 1, 2, 3, 4, 5, 6, 7, 8}), Bits({1, 2}));
     }},
    {"GenerationsStarWars", gtGenerations, 60, true, 3, 3, 30, Whole, 12,
     [](TBoard& B) {
         LifeRule(B, Bits({3, 4, 5}), Bits({2}));
     }},
    {"GenerationsFadeOnly", gtGenerations, 40, false, 2, 2, 30, Whole, 5,
     [](TBoard& B) { LifeRule(B, 0, Bits({2})); }},
    {"GenerationsOneState", gtGenerations, 40, true, 1, 4, 40, Whole, 5,
     [](TBoard& B) {
         LifeRule(B, Bits({2, 3}), Bits({3}));
     }},
    {"GenerationsStatesAboveTheCount", gtGenerations, 40, true, 4, 8, 60, Whole, 8,
     [](TBoard& B) {
         // States 4 to 8 all go to 0 in the first generation, since none of them is below the
         // count.
         LifeRule(B, Bits({1, 2}), Bits({2, 3}));
     }},
    {"GenerationsEmptyBirth",
     gtGenerations,
     60,
     false,
     5,
     3,
     30,
     {0, 0, 12, 9},
     4,
     [](TBoard& B) {
         // The birth on 0 counts firing cells only, so an empty cell with nothing but fading
         // neighbours is born as well.
         LifeRule(B, Bits({2}), Bits({0, 3}));
     }},
    {"WeightedAsLife", gtWeightedLife, 60, true, 2, 1, 45, Whole, 10,
     [](TBoard& B) {
         Weighted(B, {1, 1, 1, 1, 0, 1, 1, 1, 1}, {2, 3}, {3}, false);
     }},
    {"WeightedEqualWithOwnWeight", gtWeightedLife, 40, false, 3, 2, 40, Whole, 8,
     [](TBoard& B) {
         // Each neighbour adds 3 and the cell itself 1: a live cell with two neighbours sums to 7,
         // with three to 10, with four to 13. An empty cell reaches 6 with two and 9 with three.
         Weighted(B, {3, 3, 3, 3, 1, 3, 3, 3, 3}, {7, 10, 13}, {6, 9}, false);
     }},
    {"WeightedUnequal", gtWeightedLife, 60, true, 2, 1, 40, Whole, 8,
     [](TBoard& B) {
         // Edge neighbours weigh 2 and corners 1, so different numbers of neighbours can share a
         // sum: two edges and a corner make 5, as do one edge and three corners.
         Weighted(B, {1, 2, 1, 2, 0, 2, 1, 2, 1}, {4, 5, 6}, {5, 6}, false);
     }},
    {"WeightedNegative", gtWeightedLife, 40, false, 4, 3, 50, Whole, 8,
     [](TBoard& B) {
         // Sums can fall below zero: an empty cell with just its four corners alive gets -4. A
         // lone live cell gets its own 3 and survives.
         Weighted(B, {-1, 2, -1, 2, 3, 2, -1, 2, -1}, {3, 4, 5, 6, 7}, {2, 4}, false);
     }},
    {"WeightedHuge", gtWeightedLife, 40, true, 2, 1, 50, Whole, 4,
     [](TBoard& B) {
         // Two corners make 4096, a corner and an edge 2049, and four corners 8192, which is in
         // neither list.
         Weighted(B, {2048, 1, 2048, 1, 0, 1, 2048, 1, 2048}, {2, 3, 2049}, {3, 4096}, false);
     }},
    {"WeightedHistory", gtWeightedLife, 60, true, 4, 4, 40, Whole, 10,
     [](TBoard& B) {
         Weighted(B, {1, 1, 1, 1, 0, 1, 1, 1, 1}, {3, 4, 5}, {2}, true);
     }},
    {"WeightedHistoryUnequal", gtWeightedLife, 40, false, 3, 3, 40, Whole, 8,
     [](TBoard& B) {
         // The own weight 2 counts only while the cell is in state 1; fading cells are decided
         // before any sum is taken.
         Weighted(B, {1, 3, 1, 3, 2, 3, 1, 3, 1}, {5, 6, 7, 8}, {3, 4}, true);
     }},
    {"WeightedEmptyBirth",
     gtWeightedLife,
     60,
     false,
     2,
     1,
     30,
     {-3, -3, 3, 3},
     3,
     [](TBoard& B) {
         Weighted(B, {1, 1, 1, 1, 0, 1, 1, 1, 1}, {2, 3}, {0, 3}, false);
     }},
    {"WeightedEmptyBirthUnequal",
     gtWeightedLife,
     60,
     true,
     2,
     1,
     30,
     {20, 20, 25, 25},
     3,
     [](TBoard& B) {
         Weighted(B, {1, 2, 1, 2, 0, 2, 1, 2, 1}, {2, 3}, {0, 3}, false);
     }},
    {"VoteTorus", gtVoteForLife, 60, true, 2, 1, 50, Whole, 10,
     [](TBoard& B) {
         // The count includes the cell, so a live cell with three live neighbours reaches 4 and
         // stays, while a count of 5 clears it.
         LifeRule(B, Bits({4, 6, 7, 8, 9}), 0);
     }},
    {"VoteManyStates", gtVoteForLife, 40, false, 8, 8, 55, Whole, 6,
     [](TBoard& B) {
         LifeRule(B, Bits({5, 6, 7, 8, 9}), 0);
     }},
    {"VoteEmptyBirth",
     gtVoteForLife,
     60,
     false,
     2,
     1,
     10,
     {-8, -8, 8, 8},
     3,
     [](TBoard& B) {
         // An empty cell in empty surroundings counts 0 and is born, but a lone live cell counts 1
         // and dies.
         LifeRule(B, Bits({0, 4, 6, 7, 8, 9}), 0);
     }},
    {"UnknownGame", 7, 40, true, 2, 1, 40, Whole, 2, [](TBoard&) {}},
    // Boards large enough to be computed in parts on several threads.
    {"LifeAgeingTorusInParts", gtLife, 640, true, 3, 1, 45, Whole, 3,
     [](TBoard& B) {
         // Survivors age from 1 to 3, so several lists fill at once and must keep their order when
         // the parts are joined.
         LifeRule(B, Bits({2, 3}), Bits({3}));
     }},
    {"GenerationsPlaneInParts",
     gtGenerations,
     640,
     false,
     4,
     4,
     30,
     {-250, -200, 260, 230},
     3,
     [](TBoard& B) {
         LifeRule(B, Bits({3, 4, 5}), Bits({2}));
     }},
    {"VoteEmptyBirthInParts", gtVoteForLife, 640, false, 2, 1, 10, Whole, 2,
     [](TBoard& B) {
         LifeRule(B, Bits({0, 4, 6, 7, 8, 9}), 0);
     }},
};

class BoardStepReference : public EngineFixture,
                           public ::testing::WithParamInterface<std::tuple<TCase, TStepPath>> {
  protected:
    // Read when the fixture is constructed, before SetUp chooses three threads, so TearDown can
    // restore the earlier number.
    const int32_t Threads = StepThreads::Count();

    // Three parts: an odd split of the strips.
    void SetUp() override {
        EngineFixture::SetUp();
        StepThreads::Choose(3);
    }
    void TearDown() override {
        StepThreads::Choose(Threads);
        // The path chosen by one test would otherwise stay in force for the next one.
        StepPath::Choose(StepPath::Widest());
        EngineFixture::TearDown();
    }

    // The lattice as a map of states, x outer.
    std::vector<TCellState> Lattice() const {
        std::vector<TCellState> Out;
        for (int32_t X = Board->MinCoord; X <= Board->MaxCoord; ++X)
            for (int32_t Y = Board->MinCoord; Y <= Board->MaxCoord; ++Y)
                Out.push_back(Board->GetCell(X, Y));
        return Out;
    }

    // Must match the order of Lattice. On a board of 60 starting at -30, the cell (-30, -29) has
    // index 1 and (-29, -30) has index 60.
    size_t Index(int32_t X, int32_t Y) const {
        return static_cast<size_t>(X - Board->MinCoord) * Board->GetSize() + (Y - Board->MinCoord);
    }
};

// The lists may be longer than their counts, so only the first ChangeCounts[S] entries are
// compared. A failed ASSERT leaves this function only; the calling test goes on.
void ExpectSameLists(const TLists& Expected, const std::string& Where) {
    for (int S = 0; S <= 8; ++S) {
        ASSERT_EQ(ChangeCounts[S], static_cast<int32_t>(Expected[S].size())) << Where << " list " << S;
        ASSERT_GE(ChangeLists[S].size(), Expected[S].size());
        for (size_t K = 0; K < Expected[S].size(); ++K) {
            const TCellRec &A = ChangeLists[S][K], &E = Expected[S][K];
            ASSERT_TRUE(A.x == E.x && A.y == E.y && A.State == E.State)
                << Where << " list " << S << " entry " << K << ": (" << A.x << "," << A.y << ") "
                << int(A.State) << " instead of (" << E.x << "," << E.y << ") " << int(E.State);
        }
    }
}

TEST_P(BoardStepReference, ListsLatticeAndCountersFollowTheDefinition) {
    const TCase& C = std::get<0>(GetParam());
    const TStepPath Path = std::get<1>(GetParam());
    // Relies on the paths being ordered from narrow to wide.
    if (Path > StepPath::Widest()) GTEST_SKIP() << "the processor does not run " << StepPath::Name(Path);
    StepPath::Choose(Path);
    Life->GameType = C.Game;
    Board->SetSize(C.Size);
    Board->Wrap = C.Wrap;
    C.Rule(*Board);
    // The count covers the highest soup state while cells are written. The case's own count is
    // assigned to the field afterwards, so higher states remain on the board.
    Board->SetMaxColors(std::max(C.HighestState, 1));
    for (int32_t X = std::max(C.Soup.Left, Board->MinCoord); X <= std::min(C.Soup.Right, Board->MaxCoord);
         ++X)
        for (int32_t Y = std::max(C.Soup.Top, Board->MinCoord); Y <= std::min(C.Soup.Bottom, Board->MaxCoord);
             ++Y)
            if (Random(100) < C.Percent)
                Board->SetCell(X, Y, static_cast<TCellState>(1 + Random(C.HighestState)));
    Board->MaxColors = C.MaxColors;

    for (int32_t G = 1; G <= C.Generations; ++G) {
        const std::string Where = "generation " + std::to_string(G);
        // The expectation and the copies below must be taken before anything is computed, while
        // the board still holds the old generation.
        const TLists Expected = DefinedLists();
        std::vector<TCellState> Cells = Lattice();
        TRect Cell = CellBox, Block = BlockBox;

        // Computing alone leaves the lattice as it is.
        Board->ChangeCount = 0;
        Board->ComputeNextGeneration();
        ExpectSameLists(Expected, Where + " computed");
        ASSERT_EQ(Lattice(), Cells) << Where;

        const int32_t Cycle = CycleNumber;
        // Step has to arrive at the same lists although the generation was already computed once.
        Board->Step(false);
        ExpectSameLists(Expected, Where);
        int32_t Changes = 0;
        for (int S = 0; S <= 8; ++S)
            for (const TCellRec& R : Expected[S]) {
                TCellState& Old = Cells[Index(R.x, R.y)];
                // Only births widen the boxes; deaths never shrink them. For x = -6 on a board
                // starting at -30, the block index is 24 / 10 = 2.
                if (Old == 0) {
                    Cell = {std::min(Cell.Left, int32_t{R.x}), std::min(Cell.Top, int32_t{R.y}),
                            std::max(Cell.Right, int32_t{R.x}), std::max(Cell.Bottom, int32_t{R.y})};
                    const int32_t BI = (R.x - Board->MinCoord) / 10, BJ = (R.y - Board->MinCoord) / 10;
                    Block = {std::min(Block.Left, BI), std::min(Block.Top, BJ), std::max(Block.Right, BI),
                             std::max(Block.Bottom, BJ)};
                }
                Old = R.State;
                ++Changes;
            }
        ASSERT_EQ(Lattice(), Cells) << Where;
        EXPECT_EQ(Board->ChangeCount, Changes) << Where;
        // A generation without changes does not advance the cycle number.
        EXPECT_EQ(CycleNumber, Cycle + (Changes > 0)) << Where;
        EXPECT_EQ(CellBox, Cell) << Where;
        EXPECT_EQ(BlockBox, Block) << Where;
        std::array<int32_t, 9> States{};
        for (TCellState S : Cells)
            ++States[S];
        for (int S = 1; S <= 8; ++S)
            EXPECT_EQ(Board->StateCounts[S], States[S]) << Where << " state " << S;
        // States[0] holds the empty cells, so the population is everything else.
        EXPECT_EQ(Board->Population, static_cast<int32_t>(Cells.size()) - States[0]) << Where;
        // The range includes a ring of blocks outside the board, at index -1 and at BlockLimit.
        // Their counts must agree with their cells too.
        for (int32_t BI = -1; BI <= TBoard::BlockLimit; ++BI)
            for (int32_t BJ = -1; BJ <= TBoard::BlockLimit; ++BJ) {
                const TBlob& Blob = Board->Block(BI, BJ);
                ASSERT_EQ(Blob.Count, 100 - std::count(&Blob.Cells[0][0], &Blob.Cells[0][0] + 100, 0))
                    << Where << " block " << BI << "," << BJ;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, BoardStepReference,
                         ::testing::Combine(::testing::ValuesIn(Cases),
                                            ::testing::Values(TStepPath::Baseline, TStepPath::Avx2,
                                                              TStepPath::Avx512)),
                         [](const auto& Info) {
                             // GoogleTest needs unique names, and the same case runs once for each
                             // path, so the path is added to the name.
                             return std::get<0>(Info.param).Name + "_" +
                                    StepPath::Name(std::get<1>(Info.param));
                         });

// Cells written between generations, and rules, games and wrap changed between them, are seen
// by the next generation.
TEST_F(BoardStepReference, EditsBetweenGenerationsAreSeen) {
    Board->SetSize(60);
    Board->Wrap = true;
    for (int32_t X = -30; X < 30; ++X)
        for (int32_t Y = -30; Y < 30; ++Y)
            if (Random(100) < 40) Board->SetCell(X, Y, 1);
    // The edits build on each other: each acts on the board, rule and game left by those before
    // it, so their order matters.
    const std::function<void()> Edits[] = {
        [] { Board->SetCell(0, 0, Board->GetCell(0, 0) ? 0 : 1); },
        [] { Board->SetCell(-30, -30, 2); },
        [] { Board->Wrap = false; },
        [] { Life->GameType = gtGenerations; },
        [] {
            // The game is generations by now, so this adds birth on 2 firing neighbours.
            Board->BirthSet = Bits({2, 3});
        },
        [] { Board->SetMaxColors(5); },
        [] { Life->GameType = gtVoteForLife; },
        [] {
            Board->SurviveSet = Bits({5, 6, 7, 8, 9});
        },
        [] { Board->ClearCells(); },
        [] {
            // The vote is still in force and needs at least 5 cells. These three count 3 at most,
            // so all of them must appear in list 0.
            Board->SetCell(29, 29, 1);
            Board->SetCell(29, 28, 1);
            Board->SetCell(28, 29, 1);
        },
    };
    for (const auto& Edit : Edits) {
        Edit();
        // Taken after the edit and before the step, so anything the board remembers from before
        // the edit would show as a difference.
        const TLists Expected = DefinedLists();
        Board->Step(false);
        ExpectSameLists(Expected, "after an edit");
    }
}

} // namespace
