// The generation step on the largest torus, filled with a random soup.
#include "BenchSupport.h"
#include "u_Life.h"
#include "u_MainGlobals.h"

#include <benchmark/benchmark.h>

namespace {

// One generation on a 1500 x 1500 torus with two states, a soup of the given density at the
// start: the game and rule of the run are set before the soup is laid.
void StepSoup(benchmark::State& State, TGameType Game, const char* Rule, int32_t Percent) {
    TBenchEngine Engine;
    Life->GameType = Game;
    Board->SetRuleString(Rule);
    Board->SetMaxColors(Game == gtGenerations ? Board->MaxColors : 2);
    Board->SetSize(1500);
    Board->Wrap = true;
    FillSoup(Percent);
    int64_t Changes = 0;
    for (auto _ : State) {
        Board->Step(false);
        Changes += Board->ChangeCount;
    }
    State.counters["population"] = Board->Population;
    State.counters["generations"] = CycleNumber;
    State.counters["changes_per_generation"] =
        benchmark::Counter(static_cast<double>(Changes) / State.iterations());
}

} // namespace

BENCHMARK_CAPTURE(StepSoup, Life23_3, gtLife, "23/3", 50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StepSoup, Generations345_2_3, gtGenerations, "345/2/3", 30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StepSoup, Vote46789, gtVoteForLife, "46789", 50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StepSoup, WeightedAsLife, gtWeightedLife, "1,1,1,1,0,1,1,1,1,RS2,RS3,RB3", 50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StepSoup, WeightedUnequal, gtWeightedLife, "1,2,1,2,0,2,1,2,1,RS3,RS4,RS5,RB4,RB5", 50)
    ->Unit(benchmark::kMillisecond);
