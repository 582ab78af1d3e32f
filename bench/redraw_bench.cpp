// A full repaint of the largest board, half of it alive, one pixel per cell: the
// paint the window asks for on every expose.
#include "Canvas.h"
#include "u_Board.h"
#include "u_HeadlessServices.h"
#include "u_Life.h"
#include "u_Random.h"
#include "u_Selection.h"
#include "u_Undo.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {
void BM_RedrawFullBoardAtCellSize1(benchmark::State& State) {
    THeadlessServices Main;
    TCanvas Canvas(1500, 1000);
    Main.Canvas = &Canvas;
    Main.Width = Canvas.Width();
    Main.Height = Canvas.Height();
    SetMainForm(&Main);
    // The engine's objects in the program's order.
    auto OwnLife = std::make_unique<TLife>();
    Life = OwnLife.get();
    auto OwnUndo = std::make_unique<TUndo>();
    Undo = OwnUndo.get();
    auto OwnBoard = std::make_unique<TBoard>();
    Board = OwnBoard.get();
    auto OwnSelection = std::make_unique<TSelection>();
    Selection = OwnSelection.get();

    BackColor = 0x00FFFFFF;
    GridColor = 0x00C0C0C0;
    GridBoldColor = 0x00808080;
    CellColors[1] = 0x00000080;
    Board->SetMaxColors(2);
    Board->SetSize(1500);
    Board->SetCellSize(1);
    Board->ShowGrid = true;
    Board->CenterViewOn(0, 0, false);
    RandSeed = 0;
    for (int32_t X = Board->MinCoord; X <= Board->MaxCoord; ++X)
        for (int32_t Y = Board->MinCoord; Y <= Board->MaxCoord; ++Y)
            if (Random(2) == 0) Board->SetCell(X, Y, 1);

    for (auto _ : State) {
        Board->Redraw(rfAll);
        benchmark::DoNotOptimize(Canvas.Bits());
    }
    State.counters["cells"] = Board->Population;

    Selection = nullptr;
    Board = nullptr;
    Undo = nullptr;
    Life = nullptr;
    SetMainForm(nullptr);
}
} // namespace

BENCHMARK(BM_RedrawFullBoardAtCellSize1)->Unit(benchmark::kMillisecond);
