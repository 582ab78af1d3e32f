// Snapshot and restore of a half-filled 1500 x 1500 board.
#include "BenchSupport.h"
#include "u_Undo.h"

#include <benchmark/benchmark.h>

namespace {
// The engine on a board with half its cells live, drawn at random: in state 1 only, or in
// states 1..8 when MixedStates is set.
struct THalfFullBoard : TBenchEngine {
    explicit THalfFullBoard(bool MixedStates) {
        Undo->MaxUndoSteps = 0;
        Board->SetSize(1500);
        FillSoup(50, MixedStates);
    }
};

void ReportSize(benchmark::State& State) {
    const TUndoEntry& Entry = Undo->Items.back();
    State.counters["bytes"] = static_cast<double>(Entry.Cells.capacity());
    State.counters["cells"] = Entry.Population;
}

void BM_UndoSnapshot(benchmark::State& State) {
    THalfFullBoard Engine(State.range(0) != 0);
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
    THalfFullBoard Engine(State.range(0) != 0);
    Undo->Snapshot(ueMANU);
    ReportSize(State);
    for (auto _ : State)
        Undo->Restore(0, false, true);
}
BENCHMARK(BM_UndoRestore)->ArgName("mixed_states")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
