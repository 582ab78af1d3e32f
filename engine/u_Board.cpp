/*
 * Holds the cells of the board and the edits made to them outside the generation step. Each cell
 * lives twice, in a 10 x 10 block with a count of its live cells and in the bit planes, and
 * SetCell keeps both in step together with the population and the counts per state. CellBox and
 * BlockBox bound the live cells: SetCell only widens them, so code that removes cells calls
 * RecomputeBounds to tighten them. SetSize must give the board a side before cells can be placed,
 * and it empties the board through Clear.
 */
#include "u_Board.h"

#include "MessageBox.h"
#include "u_BoardPaint.h"
#include "u_BoardStepPlanes.h"
#include "u_MainGlobals.h"
#include "u_MainServices.h"
#include "u_Random.h"
#include "u_Selection.h"
#include "u_Undo.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <new>

TBoard* Board = nullptr;

TColor BackColor = 0;
TColor GridColor = 0;
TColor GridBoldColor = 0;
// Indexed by cell state, so states 1 to 8 need nine entries.
std::array<TColor, 9> CellColors{};

// Edges are inclusive, here in cell coordinates and in BlockBox in block indices. An empty box has
// its edges swapped, with Left above Right, so that the first cell sets all four.
TRect CellBox;
TRect BlockBox;

// Leaves the board's population, state counts and planes alone; the caller has to match them.
void TBlob::Clear() {
    Count = 0;
    for (auto& Column : Cells)
        std::fill(std::begin(Column), std::end(Column), TCellState{0});
}

TBoard::TBoard() {
    // Every block exists from the start, whatever the board size, so sizing never allocates.
    Blocks.reset(new (std::nothrow) TBlob[BlockSpan * BlockSpan]);
    if (Blocks) Planes.reset(new (std::nothrow) TStepPlanes);
    if (!Blocks || !Planes || !Planes->Allocated()) {
        // Without its blocks and planes the board cannot hold a single cell, so the program
        // cannot go on.
        ShowMessageBox("Memory low!", "Board initialization error", TMsgIcon::Error, TMsgButtons::Ok);
        std::exit(EXIT_FAILURE);
    }
    ChangeCount = 0;
    SetRuleString("23/3");
    SetCellSize(7);
    MaxPopulation = 0;
    MaxPopulationGen = 0;
    for (auto& Column : WorkWindow)
        std::fill(std::begin(Column), std::end(Column), uint8_t{0});
    // The fifth weight, that of the cell itself, is 0 and its eight neighbours weigh 1. With the
    // sums set below, the weights start out equal to the rule 23/3.
    Weights = {1, 1, 1, 1, 0, 1, 1, 1, 1};
    SurviveSums.ClearAll();
    BirthSums.ClearAll();
    SurviveSums.Set(2, true);
    SurviveSums.Set(3, true);
    BirthSums.Set(3, true);
}

TBoard::~TBoard() = default;

void TBoard::Initialize() {}

void TBoard::SetSize(int32_t Size) {
    // The request, not the result, is compared: an out-of-range request always clears. A board
    // that has no size yet reads as side 1, which a request of 1 must not take for a real side.
    const bool Sized = MaxCoord > MinCoord;
    // On a board of side 600 a request of 600 returns here with the cells kept, while 605 goes on
    // and clears, although the side stays 600.
    if (Sized && Size == GetSize()) return;
    Size = SideFor(Size);
    // The side is even: 600 gives coordinates -300 to 299 and blocks 0 to 59.
    MinCoord = -(Size / 2);
    MaxCoord = Size / 2 - 1;
    LastBlock = Size / 10 - 1;
    Clear(false);
}

// A multiple of 20 makes each half a whole number of blocks, so coordinate 0 starts a block. 1499
// gives 1480, and 5 gives 20.
int32_t TBoard::SideFor(int32_t Size) {
    Size = std::clamp(Size, 20, 1500);
    return Size - Size % 20;
}

void TBoard::ClampToBoard(int32_t& X, int32_t& Y) const {
    if (InBoard(X, Y)) return;
    X = std::min(std::max(X, MinCoord), MaxCoord);
    Y = std::min(std::max(Y, MinCoord), MaxCoord);
}

void TBoard::CellToBlock(int32_t X, int32_t Y, int32_t& BI, int32_t& BJ) const {
    // Taking MinCoord away first makes the offset non-negative for a cell on the board, so the
    // division rounds down: on side 600, X = -295 falls in block 0 and X = 0 in block 30.
    BI = (X - MinCoord) / 10;
    BJ = (Y - MinCoord) / 10;
}

void TBoard::GrowBoxes(int32_t X, int32_t Y, int32_t BI, int32_t BJ) {
    CellBox.Left = std::min(CellBox.Left, X);
    CellBox.Right = std::max(CellBox.Right, X);
    CellBox.Top = std::min(CellBox.Top, Y);
    CellBox.Bottom = std::max(CellBox.Bottom, Y);
    BlockBox.Left = std::min(BlockBox.Left, BI);
    BlockBox.Right = std::max(BlockBox.Right, BI);
    BlockBox.Top = std::min(BlockBox.Top, BJ);
    BlockBox.Bottom = std::max(BlockBox.Bottom, BJ);
}

// The one place here that writes single cells; it does not paint them. A cell off the board is
// ignored, so callers need not clip. State indexes StateCounts and must lie in its range.
void TBoard::SetCell(int32_t X, int32_t Y, TCellState State) {
    if (!InBoard(X, Y)) return;
    const int32_t DX = X - MinCoord, DY = Y - MinCoord;
    const int32_t BI = DX / 10, BJ = DY / 10;
    TBlob& Blob = Block(BI, BJ);
    TCellState& Cell = Blob.Cells[DX % 10][DY % 10];
    const TCellState Old = Cell;
    if (State != Old) {
        Cell = State;
        Planes->Write(DX, DY, Old, State);
        if (State != 0) ++StateCounts[State];
        if (Old != 0) --StateCounts[Old];
        // A change from one live state to another moves only the state counts. Erasing leaves the
        // boxes as they are, perhaps wider than the pattern.
        if (State == 0) {
            --Population;
            --Blob.Count;
        } else if (Old == 0) {
            ++Population;
            ++Blob.Count;
            GrowBoxes(X, Y, BI, BJ);
        }
    }
    PatternModified = true;
}

TCellState TBoard::GetCell(int32_t X, int32_t Y) const {
    if (!InBoard(X, Y)) return 0;
    const int32_t DX = X - MinCoord, DY = Y - MinCoord;
    const TBlob& Blob = Block(DX / 10, DY / 10);
    // An empty block holds only zeros, so its cells need not be read.
    return Blob.Count == 0 ? 0 : Blob.Cells[DX % 10][DY % 10];
}

void TBoard::CycleCell(int32_t X, int32_t Y) {
    const TCellState State = GetCell(X, Y);
    // With MaxColors 3 a cell goes 0, 1, 2, 3 and back to 0; a state above MaxColors also goes to
    // 0.
    if (State == 0)
        SetCell(X, Y, 1);
    else if (State < MaxColors)
        SetCell(X, Y, State + 1);
    else
        SetCell(X, Y, 0);
}

bool TBoard::Clear(bool Ask) {
    // Only a refusal here gives false, and then nothing on the board has changed.
    if (Ask && PatternModified &&
        ShowMessageBox("Are you sure you want to clear the board?", "Tessra", TMsgIcon::Question,
                       TMsgButtons::YesNo) != TMsgResult::Yes) {
        MainForm().UpdateSttBar(true);
        return false;
    }
    CycleNumber = 0;
    MaxPopulation = 0;
    MaxPopulationGen = 0;
    CenterViewOn(0, 0, false);
    MainForm().SetFileName("Noname.tvx", false);
    MainForm().SetIsRunning(false);
    ClearCells();
    DescriptionLines.clear();
    if (Selection) Selection->SetActive(false);
    CellBox = {MaxCoord, MaxCoord, MinCoord, MinCoord};
    BlockBox = {LastBlock, LastBlock, 0, 0};
    // Reset after the clearing steps, because SetCell sets it; the caption and status bar are
    // refreshed once all is in its new state.
    PatternModified = false;
    MainForm().ShowFormCaption();
    MainForm().UpdateSttBar(true);
    return true;
}

void TBoard::ClearCells() {
    // A block with count 0 holds only zeros, so only the others need clearing.
    for (int32_t BI = 0; BI < BlockLimit; ++BI)
        for (int32_t BJ = 0; BJ < BlockLimit; ++BJ) {
            // The loops cover every block up to BlockLimit, not LastBlock: after SetSize has
            // shrunk the board, blocks beyond the new edge may still hold cells. The boxes are
            // left to the caller.
            TBlob& Blob = Block(BI, BJ);
            if (Blob.Count != 0) Blob.Clear();
        }
    Planes->Clear();
    Population = 0;
    StateCounts.fill(0);
    if (Selection) Selection->ClearCells();
}

void TBoard::RecomputeBounds(bool InOldBox) {
    // Copied before the boxes are reset below. InOldBox saves work when cells were only removed,
    // as the old box then still encloses all that are left.
    const TRect Region = InOldBox ? CellBox : TRect{MinCoord, MinCoord, MaxCoord, MaxCoord};
    CellBox = {MaxCoord, MaxCoord, MinCoord, MinCoord};
    BlockBox = {LastBlock, LastBlock, 0, 0};
    const int32_t Left = std::max(Region.Left, MinCoord), Right = std::min(Region.Right, MaxCoord);
    const int32_t Top = std::max(Region.Top, MinCoord), Bottom = std::min(Region.Bottom, MaxCoord);
    if (Left > Right || Top > Bottom) return;
    // Only blocks that hold cells can add to the boxes, so empty blocks are passed over whole.
    int32_t FirstBI, FirstBJ, LastBI, LastBJ;
    CellToBlock(Left, Top, FirstBI, FirstBJ);
    CellToBlock(Right, Bottom, LastBI, LastBJ);
    for (int32_t BI = FirstBI; BI <= LastBI; ++BI)
        for (int32_t BJ = FirstBJ; BJ <= LastBJ; ++BJ) {
            const TBlob& Blob = Block(BI, BJ);
            if (Blob.Count == 0) continue;
            for (int32_t I = 0; I < 10; ++I)
                for (int32_t J = 0; J < 10; ++J) {
                    const int32_t X = MinCoord + 10 * BI + I, Y = MinCoord + 10 * BJ + J;
                    // A block on the edge of the region can also hold cells outside it, so each
                    // cell is tested.
                    if (Blob.Cells[I][J] != 0 && X >= Left && X <= Right && Y >= Top && Y <= Bottom)
                        GrowBoxes(X, Y, BI, BJ);
                }
        }
}

namespace {
// The box around the live cells of the blocks of BlockBox, read from the plane of all
// live cells rather than cell by cell.
TRect LiveCellBox(const TBoard& B, TStepPlanes& P) {
    // Returned with its edges swapped when there is no live cell.
    TRect Box{B.MaxCoord, B.MaxCoord, B.MinCoord, B.MinCoord};
    const int32_t BI0 = std::max(BlockBox.Left, 0), BI1 = std::min(BlockBox.Right, B.LastBlock);
    const int32_t L0 = 10 * std::max(BlockBox.Top, 0), L1 = 10 * (std::min(BlockBox.Bottom, B.LastBlock) + 1);
    if (BI0 > BI1 || L0 >= L1) return Box;
    // Every strip's lanes or-ed together tell the rows; the first and last strip with a cell
    // tell the columns. Eight lanes at a time; the last eight may overlap the ones before.
    using TLane = TStepPlanes::TLane;
    TLane Rows[TStepPlanes::LaneCount] = {};
    int32_t FirstBI = -1, LastBI = -1;
    for (int32_t BI = BI0; BI <= BI1; ++BI) {
        const TLane* Lanes = P.Strip(0, BI);
        __m128i Seen = _mm_setzero_si128();
        for (int32_t L = L0; L < L1; L += 8) {
            // For ten lanes, L runs 0 and 8, and the second load starts at 2. Lanes 2 to 7 are
            // or-ed twice, which changes nothing.
            const int32_t At = std::min(L, L1 - 8);
            const __m128i V = LoadLanes(Lanes + At);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(Rows + At), _mm_or_si128(LoadLanes(Rows + At), V));
            Seen = _mm_or_si128(Seen, V);
        }
        // 0xFFFF means that all eight lanes of Seen are zero, so the strip is empty.
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(Seen, _mm_setzero_si128())) == 0xFFFF) continue;
        if (FirstBI < 0) FirstBI = BI;
        LastBI = BI;
    }
    // Without this return the searches for Top and Bottom below would find no lane to stop at.
    if (FirstBI < 0) return Box;
    auto Columns = [&](int32_t BI) { // bit I: column I of the strip holds a cell
        const TLane* Lanes = P.Strip(0, BI);
        uint32_t Mask = 0;
        for (int32_t L = L0; L < L1; ++L)
            if (Lanes[L] != 0) Mask |= 1u << (L % 10);
        return Mask;
    };
    auto BlockRow = [&](int32_t L) { // bit J: row J of the block row of lane L holds a cell
        uint32_t Mask = 0;
        for (int32_t K = L / 10 * 10; K < L / 10 * 10 + 10; ++K)
            Mask |= Rows[K];
        return Mask;
    };
    int32_t Top = L0, Bottom = L1 - 1;
    while (Rows[Top] == 0)
        ++Top;
    while (Rows[Bottom] == 0)
        --Bottom;
    // Top and Bottom give only the block row; the bits of its ten lanes give the exact row. On
    // side 600, FirstBI 30 with column 4 as its lowest set bit gives Left = -300 + 300 + 4 = 4.
    Box.Left = B.MinCoord + 10 * FirstBI + std::countr_zero(Columns(FirstBI));
    Box.Right = B.MinCoord + 10 * LastBI + 31 - std::countl_zero(Columns(LastBI));
    Box.Top = B.MinCoord + Top / 10 * 10 + std::countr_zero(BlockRow(Top));
    Box.Bottom = B.MinCoord + Bottom / 10 * 10 + 31 - std::countl_zero(BlockRow(Bottom));
    return Box;
}

} // namespace

// Exact even when erased cells have left CellBox too wide, provided BlockBox still encloses every
// live cell.
TRect TBoard::PatternRect() const {
    return LiveCellBox(*this, *Planes);
}

void TBoard::CropTo(const TRect& Rect) {
    for (int32_t BI = BlockBox.Left; BI <= BlockBox.Right; ++BI)
        for (int32_t BJ = BlockBox.Top; BJ <= BlockBox.Bottom; ++BJ) {
            TBlob& Blob = Block(BI, BJ);
            if (Blob.Count == 0) continue;
            for (int32_t I = 0; I < 10; ++I)
                for (int32_t J = 0; J < 10; ++J) {
                    if (Blob.Cells[I][J] == 0) continue;
                    const int32_t X = MinCoord + 10 * BI + I, Y = MinCoord + 10 * BJ + J;
                    if (X < Rect.Left || X > Rect.Right || Y < Rect.Top || Y > Rect.Bottom) {
                        // Writing 0 never widens BlockBox, so the bounds of the outer loops hold
                        // while cells are erased.
                        SetCell(X, Y, 0);
                        DrawCell(X, Y, 0, true);
                    }
                }
        }
    RecomputeBounds(false);
}

void TBoard::RandomFill(int32_t Percent) {
    // Taken before the first change, so that the entry holds the board as it was.
    if (Undo) Undo->Snapshot(ueRAND);
    // Without clearing, cells that are not drawn keep their state and the others become state 1.
    // Clear also moves the view, whose place the loop below reads.
    if (RndFillClears) Clear(false);
    // One number is drawn for every visible cell, whatever Percent is.
    for (int32_t I = 0; I < ViewCols; ++I)
        for (int32_t J = 0; J < ViewRows; ++J)
            if (Random(100) < Percent) SetCell(ViewLeft + I, ViewTop + J, 1);
    // SetCell does not paint, so the view is redrawn once at the end.
    Redraw(rfCells);
}

void TBoard::RandomizeStates(int32_t Count) {
    const TSelectionOnTop OnTop(*this, true);
    for (int32_t X = CellBox.Left; X <= CellBox.Right; ++X)
        for (int32_t Y = CellBox.Top; Y <= CellBox.Bottom; ++Y) {
            // Dead cells are passed over without drawing a number. Live ones get a state from 1 to
            // Count and never 0, so neither the population nor the boxes change.
            if (GetCell(X, Y) == 0) continue;
            const TCellState State = static_cast<TCellState>(1 + Random(Count));
            SetCell(X, Y, State);
            DrawCell(X, Y, State, true);
            const TCellRec Painted{static_cast<int16_t>(X), static_cast<int16_t>(Y), State};
            OnTop.Covered(&Painted, 1);
        }
}

void TBoard::SetMaxColors(int32_t Count) {
    // 8 is the last index of CellColors. Cells already in a higher state than the new limit keep
    // it.
    MaxColors = std::clamp(Count, 1, 8);
}
