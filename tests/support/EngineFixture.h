// A fresh engine for every test: the global objects made in the program's order,
// a headless main window, message boxes answered by the test, the generator reset.
#pragma once

#include "MessageBox.h"
#include "u_Board.h"
#include "u_EngineObjects.h"
#include "u_HeadlessServices.h"
#include "u_Life.h"
#include "u_MainGlobals.h"
#include "u_Random.h"
#include "u_Selection.h"
#include "u_Undo.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

// Records every box and answers with the queued results (Ok or No when the queue is empty).
class TFakeMessageBoxes : public TMessageBoxes {
  public:
    struct TShown {
        std::string Text, Caption;
        TMsgIcon Icon;
        TMsgButtons Buttons;
    };
    std::vector<TShown> Shown;
    std::deque<TMsgResult> Answers;

    TMsgResult Show(const std::string& Text, const std::string& Caption, TMsgIcon Icon,
                    TMsgButtons Buttons) override {
        Shown.push_back({Text, Caption, Icon, Buttons});
        if (!Answers.empty()) {
            const TMsgResult R = Answers.front();
            Answers.pop_front();
            return R;
        }
        return Buttons == TMsgButtons::Ok ? TMsgResult::Ok : TMsgResult::No;
    }
};

class EngineFixture : public ::testing::Test {
  protected:
    THeadlessServices Main;
    TFakeMessageBoxes Boxes;
    std::unique_ptr<TEngineObjects> Engine;

    void SetUp() override {
        SetMainForm(&Main);
        SetMessageBoxes(&Boxes);
        RandSeed = 0;
        PatternModified = false;
        CycleNumber = 0;
        DescriptionLines.clear();
        RndFillClears = false;
        Engine = std::make_unique<TEngineObjects>();
        // What start-up applies from the default settings.
        Board->SetMaxColors(2);
        Board->SetSize(600);
        PatternModified = false;
    }

    void TearDown() override {
        Engine.reset();
        SetMessageBoxes(nullptr);
        SetMainForm(nullptr);
    }

    // Sets every listed cell to State.
    void Place(const std::vector<TPoint>& Cells, TCellState State = 1) {
        for (const TPoint& P : Cells)
            Board->SetCell(P.X, P.Y, State);
    }

    // The live cells of the board, column by column.
    std::vector<TCellRec> LiveCells() const {
        std::vector<TCellRec> Out;
        for (int32_t X = Board->MinCoord; X <= Board->MaxCoord; ++X)
            for (int32_t Y = Board->MinCoord; Y <= Board->MaxCoord; ++Y)
                if (TCellState S = Board->GetCell(X, Y))
                    Out.push_back({static_cast<int16_t>(X), static_cast<int16_t>(Y), S});
        return Out;
    }
};
