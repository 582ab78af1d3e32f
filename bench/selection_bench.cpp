// The selection on a whole 1500 x 1500 board: lift, invert, move and drop, and the
// look-ups the clipboard writers make, with and without a board view to draw on.
#include "Canvas.h"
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

constexpr int32_t Side = 1500;

// The engine's globals, made in the program's order, on a full-size board with half its
// cells live; with a view, most of the board is shown at one pixel a cell.
class TEngine {
  public:
    THeadlessServices Main;
    TCanvas Canvas;
    std::unique_ptr<TLife> OwnLife = std::make_unique<TLife>();
    std::unique_ptr<TUndo> OwnUndo;
    std::unique_ptr<TBoard> OwnBoard;
    std::unique_ptr<TSelection> OwnSelection;

    explicit TEngine(bool WithView) {
        SetMainForm(&Main);
        Life = OwnLife.get();
        OwnUndo = std::make_unique<TUndo>();
        Undo = OwnUndo.get();
        OwnBoard = std::make_unique<TBoard>();
        Board = OwnBoard.get();
        OwnSelection = std::make_unique<TSelection>();
        Selection = OwnSelection.get();
        Board->SetSize(Side);
        RandSeed = 0;
        for (int32_t X = Board->MinCoord; X <= Board->MaxCoord; ++X)
            for (int32_t Y = Board->MinCoord; Y <= Board->MaxCoord; ++Y)
                if (Random(2)) Board->SetCell(X, Y, 1);
        if (WithView) {
            Canvas.Resize(1200, 900);
            Main.Canvas = &Canvas;
            Main.Width = Canvas.Width();
            Main.Height = Canvas.Height();
            Board->SetCellSize(1);
            Board->Redraw(rfAll);
        }
    }
    ~TEngine() {
        Selection = nullptr;
        Board = nullptr;
        Undo = nullptr;
        Life = nullptr;
        SetMainForm(nullptr);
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
