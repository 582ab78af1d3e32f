// The generation step on the largest torus, filled with a random soup.
#include "u_Board.h"
#include "u_HeadlessServices.h"
#include "u_Life.h"
#include "u_MainGlobals.h"
#include "u_Random.h"
#include "u_Selection.h"
#include "u_Undo.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The engine objects in the program's order, with a main window that has no window.
struct TEngine {
    THeadlessServices Main;
    std::unique_ptr<TLife> OwnLife = std::make_unique<TLife>();
    std::unique_ptr<TUndo> OwnUndo;
    std::unique_ptr<TBoard> OwnBoard;
    std::unique_ptr<TSelection> OwnSelection;

    TEngine() {
        SetMainForm(&Main);
        Life = OwnLife.get();
        OwnUndo = std::make_unique<TUndo>();
        Undo = OwnUndo.get();
        OwnBoard = std::make_unique<TBoard>();
        Board = OwnBoard.get();
        OwnSelection = std::make_unique<TSelection>();
        Selection = OwnSelection.get();
    }
    ~TEngine() {
        Selection = nullptr;
        Board = nullptr;
        Undo = nullptr;
        Life = nullptr;
        SetMainForm(nullptr);
    }
};

// Life 23/3 with two states on a 1500 x 1500 torus, half of its cells alive at the start.
void BM_StepSoup1500(benchmark::State& State) {
    TEngine Engine;
    RandSeed = 0;
    Board->SetMaxColors(2);
    Board->SetSize(1500);
    Board->Wrap = true;
    for (int32_t X = Board->MinCoord; X <= Board->MaxCoord; ++X)
        for (int32_t Y = Board->MinCoord; Y <= Board->MaxCoord; ++Y)
            if (Random(2) == 1) Board->SetCell(X, Y, 1);
    for (auto _ : State) {
        Board->Step(false);
        benchmark::DoNotOptimize(Board->ChangeCount);
    }
    State.counters["population"] = Board->Population;
    State.counters["generations"] = CycleNumber;
}

} // namespace

BENCHMARK(BM_StepSoup1500)->Unit(benchmark::kMillisecond);
