#include "u_Board.h"

#include "Canvas.h"
#include "MessageBox.h"
#include "u_Life.h"
#include "u_MainGlobals.h"
#include "u_MainServices.h"
#include "u_Undo.h"

#include <algorithm>
#include <new>

uint8_t WorkWindow[12][12];
std::array<std::vector<TCellRec>, 9> ChangeLists;
std::array<int32_t, 9> ChangeCounts{};

namespace {

// The brush and pen colour of the board canvas, on which DrawCell paints the cells of one list.
void SetStepPaintColour(TColor Colour) {
    if (TCanvas* Canvas = MainForm().BoardCanvas()) {
        Canvas->SetBrushColor(Colour);
        Canvas->SetPenColor(Colour);
    }
}

bool InSet(uint16_t Set, int32_t N) {
    return ((Set >> N) & 1u) != 0;
}

// Ageing survivors of Life and of Weighted Life without history climb to M and stay there;
// a survivor above M drops to M.
TCellState Aged(TCellState C, int32_t M) {
    return static_cast<TCellState>(C < M ? C + 1 : M);
}

// Generations and Weighted Life with history: the next state of a cell that is not born.
TCellState Faded(TCellState C, bool Survives, int32_t M) {
    if (C == 1) return Survives ? 1 : (1 < M ? 2 : 0);
    return static_cast<TCellState>(C < M ? C + 1 : 0);
}

// The neighbours of window position (X, Y) in the order of TBoard::Weights, the cell itself at wME.
constexpr int32_t NeighbourDX[WeightCount] = {-1, 0, 1, -1, 0, 1, -1, 0, 1};
constexpr int32_t NeighbourDY[WeightCount] = {-1, -1, -1, 0, 0, 0, 1, 1, 1};

// Number of the nine cells of the box around (X, Y) for which Counts holds; WithMe includes the cell.
template <typename TPred> int32_t CountBox(int32_t X, int32_t Y, bool WithMe, TPred Counts) {
    int32_t N = 0;
    for (int32_t K = 0; K < WeightCount; ++K)
        if ((WithMe || K != wME) && Counts(WorkWindow[X + NeighbourDX[K]][Y + NeighbourDY[K]])) ++N;
    return N;
}

bool IsLive(uint8_t S) {
    return S != 0;
}
bool IsFiring(uint8_t S) {
    return S == 1;
}

TCellState NextLife(const TBoard& B, int32_t X, int32_t Y) {
    const TCellState C = WorkWindow[X][Y];
    const int32_t N = CountBox(X, Y, false, IsLive);
    if (C == 0) return InSet(B.BirthSet, N) ? 1 : 0;
    return InSet(B.SurviveSet, N) ? Aged(C, B.MaxColors) : 0;
}

TCellState NextGenerations(const TBoard& B, int32_t X, int32_t Y) {
    const TCellState C = WorkWindow[X][Y];
    if (C >= 2) return Faded(C, false, B.MaxColors);
    const int32_t N = CountBox(X, Y, false, IsFiring);
    if (C == 0) return InSet(B.BirthSet, N) ? 1 : 0;
    return Faded(C, InSet(B.SurviveSet, N), B.MaxColors);
}

// The weighted sum over the nine cells for which Counts holds. Weights are not limited, so the sum
// is taken wide enough never to overflow; the tables reject whatever lies outside their range.
template <typename TPred> int32_t WeightedSum(const TBoard& B, int32_t X, int32_t Y, TPred Counts) {
    int64_t S = 0;
    for (int32_t K = 0; K < WeightCount; ++K)
        if (Counts(WorkWindow[X + NeighbourDX[K]][Y + NeighbourDY[K]])) S += B.Weights[K];
    return static_cast<int32_t>(std::clamp<int64_t>(S, TSumTable::Lowest - 1, TSumTable::Highest + 1));
}

TCellState NextWeighted(const TBoard& B, int32_t X, int32_t Y) {
    const TCellState C = WorkWindow[X][Y];
    if (B.WeightedHistory) {
        if (C >= 2) return Faded(C, false, B.MaxColors);
        const int32_t S = WeightedSum(B, X, Y, IsFiring);
        if (C == 0) return B.BirthSums.Contains(S) ? 1 : 0;
        return Faded(C, B.SurviveSums.Contains(S), B.MaxColors);
    }
    const int32_t S = WeightedSum(B, X, Y, IsLive);
    if (C == 0) return B.BirthSums.Contains(S) ? 1 : 0;
    return B.SurviveSums.Contains(S) ? Aged(C, B.MaxColors) : 0;
}

// A live cell that stays alive keeps whatever state it has.
TCellState NextVote(const TBoard& B, int32_t X, int32_t Y) {
    const TCellState C = WorkWindow[X][Y];
    if (!InSet(B.SurviveSet, CountBox(X, Y, true, IsLive))) return 0;
    return C == 0 ? 1 : C;
}

void RecordChange(TBoard& B, int32_t X, int32_t Y, TCellState S) {
    std::vector<TCellRec>& List = ChangeLists[S];
    int32_t& Count = ChangeCounts[S];
    // The list only ever grows, a hundred entries at a time, so steady runs allocate nothing.
    if (Count == static_cast<int32_t>(List.size())) List.resize(List.size() + 100);
    List[Count] = {static_cast<int16_t>(X), static_cast<int16_t>(Y), S};
    ++Count;
    ++B.ChangeCount;
}

using TNextState = TCellState (*)(const TBoard&, int32_t, int32_t);

// Evaluates every active block of the range, block column outer, and records the changes.
// The game's rule is a template argument so that it is inlined into the loop over the cells.
template <TNextState Next> void ComputeBlocks(TBoard& B, const TRect& Range) {
    for (int32_t BI = Range.Left; BI <= Range.Right; ++BI)
        for (int32_t BJ = Range.Top; BJ <= Range.Bottom; ++BJ) {
            if (!B.BlockIsActive(BI, BJ)) continue;
            B.LoadWindow(BI, BJ);
            for (int32_t I = 0; I < 10; ++I)
                for (int32_t J = 0; J < 10; ++J) {
                    const TCellState S = Next(B, 1 + I, 1 + J);
                    if (S != WorkWindow[1 + I][1 + J])
                        RecordChange(B, B.MinCoord + 10 * BI + I, B.MinCoord + 10 * BJ + J, S);
                }
        }
}

// The neighbour block indices of a block; with wrap the board is a torus, without it the
// indices -1 and LastBlock + 1 name the always empty border blocks.
struct TNeighbours {
    int32_t Left, Right, Up, Down;
};

TNeighbours NeighbourBlocks(int32_t BI, int32_t BJ, int32_t LastBlock, bool Wrap) {
    TNeighbours N{BI - 1, BI + 1, BJ - 1, BJ + 1};
    if (Wrap) {
        if (BI == 0) N.Left = LastBlock;
        if (BI == LastBlock) N.Right = 0;
        if (BJ == 0) N.Up = LastBlock;
        if (BJ == LastBlock) N.Down = 0;
    }
    return N;
}

} // namespace

void TBoard::Step(bool Draw) {
    ChangeCount = 0;
    try {
        ComputeNextGeneration();
        if (ChangeCount > 0) {
            ++CycleNumber;
            PatternModified = true;
            MainForm().ShowFormCaption();
        }
        // Deaths first, then the live states; the colour is set once per list.
        for (int32_t S = 0; S <= 8; ++S) {
            if (S > 0 && ChangeCounts[S] == 0) continue;
            SetStepPaintColour(S == 0 ? BackColor : CellColors[std::min(S, MaxColors)]);
            const TCellState State = static_cast<TCellState>(S);
            for (int32_t K = 0; K < ChangeCounts[S]; ++K) {
                const TCellRec& R = ChangeLists[S][K];
                SetCell(R.x, R.y, State);
                if (Draw) DrawCell(R.x, R.y, State, false);
            }
        }
        UpdateMaxPopulation();
    } catch (const std::bad_alloc&) {
        ShowMessageBox("Memory low - restart the program!", "Cell allocation error", TMsgIcon::Error,
                       TMsgButtons::Ok);
        MainForm().SetIsRunning(false);
        // The history holds the most memory; giving it back lets the user save the pattern.
        if (Undo) Undo->Clear();
        MainForm().UpdateSttBar(true);
    }
}

void TBoard::ComputeNextGeneration() {
    ChangeCounts.fill(0);
    // Only the live region plus one block around it can change (the whole torus with wrap).
    TRect Range{0, 0, LastBlock, LastBlock};
    if (!Wrap)
        Range = {std::max(BlockBox.Left - 1, 0), std::max(BlockBox.Top - 1, 0),
                 std::min(BlockBox.Right + 1, LastBlock), std::min(BlockBox.Bottom + 1, LastBlock)};
    switch (Life ? Life->GameType : gtLife) {
    case gtLife:
        ComputeBlocks<NextLife>(*this, Range);
        break;
    case gtGenerations:
        ComputeBlocks<NextGenerations>(*this, Range);
        break;
    case gtWeightedLife:
        ComputeBlocks<NextWeighted>(*this, Range);
        break;
    case gtVoteForLife:
        ComputeBlocks<NextVote>(*this, Range);
        break;
    default:
        break; // an unknown game computes nothing
    }
}

bool TBoard::BlockIsActive(int32_t BI, int32_t BJ) const {
    const TNeighbours N = NeighbourBlocks(BI, BJ, LastBlock, Wrap);
    return Block(BI, BJ).Count > 0 || Block(N.Left, BJ).Count > 0 || Block(BI, N.Up).Count > 0 ||
           Block(BI, N.Down).Count > 0 || Block(N.Right, BJ).Count > 0 || Block(N.Left, N.Up).Count > 0 ||
           Block(N.Left, N.Down).Count > 0 || Block(N.Right, N.Down).Count > 0 ||
           Block(N.Right, N.Up).Count > 0;
}

void TBoard::LoadWindow(int32_t BI, int32_t BJ) {
    const TNeighbours N = NeighbourBlocks(BI, BJ, LastBlock, Wrap);
    for (auto& Column : WorkWindow)
        std::fill(std::begin(Column), std::end(Column), uint8_t{0});
    // A block whose count is 0 holds only zeros, so the edges of empty blocks are left as they are.
    if (const TBlob& Me = Block(BI, BJ); Me.Count > 0)
        for (int32_t I = 0; I < 10; ++I)
            for (int32_t J = 0; J < 10; ++J)
                WorkWindow[1 + I][1 + J] = Me.Cells[I][J];
    if (const TBlob& Up = Block(BI, N.Up); Up.Count > 0)
        for (int32_t I = 0; I < 10; ++I)
            WorkWindow[1 + I][0] = Up.Cells[I][9];
    WorkWindow[11][0] = Block(N.Right, N.Up).Cells[0][9];
    if (const TBlob& Right = Block(N.Right, BJ); Right.Count > 0)
        for (int32_t J = 0; J < 10; ++J)
            WorkWindow[11][1 + J] = Right.Cells[0][J];
    WorkWindow[11][11] = Block(N.Right, N.Down).Cells[0][0];
    if (const TBlob& Down = Block(BI, N.Down); Down.Count > 0)
        for (int32_t I = 0; I < 10; ++I)
            WorkWindow[1 + I][11] = Down.Cells[I][0];
    WorkWindow[0][11] = Block(N.Left, N.Down).Cells[9][0];
    if (const TBlob& Left = Block(N.Left, BJ); Left.Count > 0)
        for (int32_t J = 0; J < 10; ++J)
            WorkWindow[0][1 + J] = Left.Cells[9][J];
    WorkWindow[0][0] = Block(N.Left, N.Up).Cells[9][9];
}

void TBoard::UpdateMaxPopulation() {
    // An equal population keeps the earlier generation.
    if (Population > MaxPopulation) {
        MaxPopulation = Population;
        MaxPopulationGen = CycleNumber;
    }
}
