// The current game and rule as the bit-parallel step uses them: what is counted, when a cell
// lives on, and where the cells of each state go.
#pragma once

#include "u_Board.h"

#include <array>
#include <cstdint>

struct TStepRule {
    // Ageing: survivors climb to the number of states (Life, Weighted Life). Fading: cells that
    // stop firing pass through the higher states and die (Generations, Weighted Life with
    // history). Vote: live cells keep their state.
    enum class TShape : uint8_t { Ageing, Fading, Vote };
    TShape Shape = TShape::Ageing;
    bool CountFiring = false; // the cells counted are those in state 1, else all live cells
    // Totalistic rules: bit t set when a cell lives on with t counted cells among the nine of
    // its box, the cell itself counted (Survive) or not (Birth).
    uint16_t Birth = 0, Survive = 0;
    // Weighted Life with unequal weights decides by the pattern of counted cells in the box:
    // bit 3 * column + row, column 0 the one to the left, row 0 the one above.
    bool ByTable = false;
    std::array<uint8_t, 512> Table{};
    bool EmptyBirth = false; // a cell with nothing counted in its box is born
    int32_t MaxState = 0;
    // For each new state s: bit u when a cell of old state u can become s (u = 0: a birth).
    std::array<uint16_t, 9> Sources{};
    // The planes written this generation: every state present or reachable.
    uint16_t Planes = 0;
    // How plane s is made (see StepKernel::TPlaneArgs): bit u names plane u as a source.
    std::array<uint16_t, 9> Keep{}, Fail{}, Move{};
};

// False when the game is none of the four: nothing is computed.
bool CompileStepRule(const TBoard& B, TGameType Game, uint16_t Present, TStepRule& R);
