// The generation step on the largest torus, filled with a random soup.
#include "BenchSupport.h"
#include "u_Life.h"
#include "u_MainGlobals.h"

#include <benchmark/benchmark.h>

namespace {

// Weighted rules name every weight by its key: bare numbers would be ignored and leave the
// default weights. Eight equal weights are counted like a digit rule; unequal ones are not.
constexpr const char* WeightedAsLife = "NW1,NN1,NE1,WW1,ME0,EE1,SW1,SS1,SE1,HI0,RS2,RS3,RB3";
constexpr const char* WeightedUnequal = "NW1,NN2,NE1,WW2,ME0,EE2,SW1,SS2,SE1,HI0,RS3,RS4,RS5,RB4,RB5";

// One generation on a 1500 x 1500 torus with two states, a soup of the given density at the
// start: the game and rule of the run are set before the soup is laid.
void StepSoup(benchmark::State& State, TGameType Game, const char* Rule, int32_t Percent) {
    TBenchEngine Engine;
    Life->GameType = Game;
    Board->SetRuleString(Rule);
    // A text that does not print back as written was not read as meant.
    if (Board->GetRuleString() != Rule) State.SkipWithError("the rule does not compile as written");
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
BENCHMARK_CAPTURE(StepSoup, WeightedAsLife, gtWeightedLife, WeightedAsLife, 50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StepSoup, WeightedUnequal, gtWeightedLife, WeightedUnequal, 50)
    ->Unit(benchmark::kMillisecond);
