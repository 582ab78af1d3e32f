// The selection on a whole 1500 x 1500 board: lift, invert, move and drop, and the
// look-ups the clipboard writers make, with and without a board view to draw on.
#include "BenchSupport.h"
#include "u_Selection.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t Side = 1500;

// The engine on a full-size board with half its cells live; with a view, most of the board is
// shown at one pixel a cell.
class TEngine : public TBenchEngine {
  public:
    explicit TEngine(bool WithView) {
        Board->SetSize(Side);
        FillSoup(50);
        if (WithView) {
            ShowBoard(1200, 900);
            Board->SetCellSize(1);
            Board->Redraw(rfAll);
        }
    }
    TRect Whole() const { return {Board->MinCoord, Board->MinCoord, Board->MaxCoord, Board->MaxCoord}; }
};

// Lift the whole board, invert it, move it about and drop it back where it was.
void BM_LiftInvertMoveDrop(benchmark::State& State) {
    TEngine E(State.range(0) != 0);
    for (auto _ : State) {
        Selection->SetRect(E.Whole());
        Selection->Lift();
        Selection->Invert();
        for (int I = 0; I < 10; ++I)
            Selection->MoveBy(I % 2 ? -3 : 3, 1);
        Selection->MoveBy(0, -10);
        Selection->Drop();
        Selection->SetActive(false);
    }
    State.counters["cells"] = Board->Population;
}
BENCHMARK(BM_LiftInvertMoveDrop)->ArgName("view")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What a clipboard writer does: every position of the rectangle looked up once.
void BM_ReadWholeRectangle(benchmark::State& State) {
    TEngine E(false);
    Selection->SetRect(E.Whole());
    Selection->Lift();
    for (auto _ : State) {
        int64_t Live = 0;
        for (int32_t I = 0; I < Side; ++I)
            for (int32_t J = 0; J < Side; ++J)
                Live += Selection->GetCellVal({I, J});
        benchmark::DoNotOptimize(Live);
    }
}
BENCHMARK(BM_ReadWholeRectangle)->Unit(benchmark::kMillisecond);

// What a paste or an insert does: every cell added through the duplicate check.
void BM_AddCells(benchmark::State& State) {
    TEngine E(false);
    Selection->SetRect(E.Whole());
    for (auto _ : State) {
        Selection->ClearCells();
        for (int32_t X = Board->MinCoord; X <= Board->MaxCoord; ++X)
            for (int32_t Y = Board->MinCoord; Y <= Board->MaxCoord; Y += 2)
                Selection->AddCell(static_cast<int16_t>(X), static_cast<int16_t>(Y), 1);
    }
}
BENCHMARK(BM_AddCells)->Unit(benchmark::kMillisecond);

void BM_RotateAndMirror(benchmark::State& State) {
    TEngine E(false);
    Selection->SetRect(E.Whole());
    Selection->Lift();
    for (auto _ : State) {
        Selection->Rotate(0);
        Selection->MirrorH();
        Selection->MirrorV();
    }
}
BENCHMARK(BM_RotateAndMirror)->Unit(benchmark::kMillisecond);

} // namespace
