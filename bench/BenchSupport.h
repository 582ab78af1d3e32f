// What the benchmarks share: the engine objects made in the program's order with a main window
// that has no window, a paint box for them when the drawing is measured, and the random soups.
#pragma once

#include "Canvas.h"
#include "u_Board.h"
#include "u_EngineObjects.h"
#include "u_HeadlessServices.h"
#include "u_MainServices.h"
#include "u_Random.h"

#include <functional>
#include <memory>

class TBenchEngine {
  public:
    THeadlessServices Main;
    TCanvas Canvas;

    // AfterLife as for TEngineObjects: what is made between the games and the history.
    explicit TBenchEngine(const std::function<void()>& AfterLife = {}) {
        SetMainForm(&Main);
        Objects = std::make_unique<TEngineObjects>(AfterLife);
    }
    ~TBenchEngine() {
        Objects.reset();
        SetMainForm(nullptr);
    }
    TBenchEngine(const TBenchEngine&) = delete;
    TBenchEngine& operator=(const TBenchEngine&) = delete;

    // A paint box of Width x Height pixels to draw on.
    void ShowBoard(int32_t Width, int32_t Height) { ShowBoardOn(Main, Canvas, Width, Height); }

    // The same for any headless main window and canvas.
    static void ShowBoardOn(THeadlessServices& Main, TCanvas& Canvas, int32_t Width, int32_t Height) {
        Canvas.Resize(Width, Height);
        Main.Canvas = &Canvas;
        Main.Width = Width;
        Main.Height = Height;
    }

  private:
    std::unique_ptr<TEngineObjects> Objects;
};

// The whole board, column by column from the generator's first draw: each cell live with a
// chance of Percent in 100, in state 1 or, with MixedStates, in a state drawn from 1 to 8.
inline void FillSoup(int32_t Percent, bool MixedStates = false) {
    RandSeed = 0;
    for (int32_t X = Board->MinCoord; X <= Board->MaxCoord; ++X)
        for (int32_t Y = Board->MinCoord; Y <= Board->MaxCoord; ++Y)
            if (Random(100) < Percent)
                Board->SetCell(X, Y, MixedStates ? static_cast<TCellState>(1 + Random(8)) : 1);
}
