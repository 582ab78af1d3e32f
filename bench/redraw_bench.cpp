// A full repaint of the largest board, half of it alive, one pixel per cell: the
// paint the window asks for on every expose.
#include "BenchSupport.h"

#include <benchmark/benchmark.h>

namespace {
void BM_RedrawFullBoardAtCellSize1(benchmark::State& State) {
    TBenchEngine Engine;
    Engine.ShowBoard(1500, 1000);
    BackColor = 0x00FFFFFF;
    GridColor = 0x00C0C0C0;
    GridBoldColor = 0x00808080;
    CellColors[1] = 0x00000080;
    Board->SetMaxColors(2);
    Board->SetSize(1500);
    Board->SetCellSize(1);
    Board->ShowGrid = true;
    Board->CenterViewOn(0, 0, false);
    FillSoup(50);

    for (auto _ : State) {
        Board->Redraw(rfAll);
        benchmark::DoNotOptimize(Engine.Canvas.Bits());
    }
    State.counters["cells"] = Board->Population;
}
} // namespace

BENCHMARK(BM_RedrawFullBoardAtCellSize1)->Unit(benchmark::kMillisecond);
