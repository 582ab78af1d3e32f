#include "u_Board.h"

#include "Canvas.h"
#include "MessageBox.h"
#include "u_BoardPaint.h"
#include "u_BoardStepGeneration.h"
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
        // The cells are written as the changes are found; the lattice ends as writing the lists
        // with SetCell, deaths first, would leave it, and painting follows the lists' order.
        Generate(true);
        if (ChangeCount > 0) {
            ++CycleNumber;
            PatternModified = true;
            MainForm().ShowFormCaption();
        }
        // Deaths first, then the live states; the colour is set once per list.
        const TSelectionOnTop OnTop(*this, Draw && ChangeCount > 0);
        for (int32_t S = 0; S <= 8; ++S) {
            if (S > 0 && ChangeCounts[S] == 0) continue;
            SetStepPaintColour(S == 0 ? BackColor : CellColors[std::min(S, MaxColors)]);
            if (!Draw) continue;
            DrawCells(*this, ChangeLists[S].data(), ChangeCounts[S], static_cast<TCellState>(S));
            OnTop.Covered(ChangeLists[S].data(), ChangeCounts[S]);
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
    Generate(false);
}

void TBoard::Generate(bool Apply) {
    ChangeCounts.fill(0);
    TStepRule Rule;
    // An unknown game computes nothing.
    if (CompileStepRule(*this, Life ? Life->GameType : gtLife, Planes->Present, Rule))
        ComputeGeneration(*this, *Planes, Rule, Apply);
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
