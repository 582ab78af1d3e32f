// Snapshot and restore of a half-filled 1500 x 1500 board.
#include "u_Board.h"
#include "u_HeadlessServices.h"
#include "u_Life.h"
#include "u_Random.h"
#include "u_Selection.h"
#include "u_Undo.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {
// The engine objects made in the program's order, on a board where every other cell, drawn at
// random, is live: in state 1 only, or in states 1..8 when MixedStates is set.
class TBenchEngine {
  public:
    explicit TBenchEngine(bool MixedStates) {
        SetMainForm(&Main);
        RandSeed = 0;
        OwnLife = std::make_unique<TLife>();
        Life = OwnLife.get();
        OwnUndo = std::make_unique<TUndo>();
        Undo = OwnUndo.get();
        OwnBoard = std::make_unique<TBoard>();
        Board = OwnBoard.get();
        OwnSelection = std::make_unique<TSelection>();
        Selection = OwnSelection.get();
        Undo->MaxUndoSteps = 0;
        Board->SetSize(1500);
        for (int32_t X = Board->MinCoord; X <= Board->MaxCoord; ++X)
            for (int32_t Y = Board->MinCoord; Y <= Board->MaxCoord; ++Y)
                if (Random(2)) Board->SetCell(X, Y, MixedStates ? static_cast<TCellState>(1 + Random(8)) : 1);
    }

    ~TBenchEngine() {
        Selection = nullptr;
        Board = nullptr;
        Undo = nullptr;
        Life = nullptr;
        SetMainForm(nullptr);
    }

  private:
    THeadlessServices Main;
    std::unique_ptr<TLife> OwnLife;
    std::unique_ptr<TUndo> OwnUndo;
    std::unique_ptr<TBoard> OwnBoard;
    std::unique_ptr<TSelection> OwnSelection;
};

void ReportSize(benchmark::State& State) {
    const TUndoEntry& Entry = Undo->Items.back();
    State.counters["bytes"] = static_cast<double>(Entry.Cells.capacity());
    State.counters["cells"] = Entry.Population;
}

void BM_UndoSnapshot(benchmark::State& State) {
    TBenchEngine Engine(State.range(0) != 0);
    for (auto _ : State) {
        benchmark::DoNotOptimize(Undo->Snapshot(ueMANU));
        State.PauseTiming();
        ReportSize(State);
        Undo->Clear();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_UndoSnapshot)->ArgName("mixed_states")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_UndoRestore(benchmark::State& State) {
    TBenchEngine Engine(State.range(0) != 0);
    Undo->Snapshot(ueMANU);
    ReportSize(State);
    for (auto _ : State)
        Undo->Restore(0, false, true);
}
BENCHMARK(BM_UndoRestore)->ArgName("mixed_states")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
