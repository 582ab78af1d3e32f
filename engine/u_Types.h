// Small value types shared by the engine, the pattern files and the user interface.
#pragma once

#include <cstdint>

using TCellState = uint8_t; // 0 empty, 1 alive, 2..8 ageing or fading
using TGameType = uint8_t;  // 1 Life, 2 Generations, 3 Weighted Life, 4 Vote for Life
using TCellShape = uint8_t; // 1 big square, 2 small square, 3 circle, 4 frame rectangle
using TCrsMde = uint8_t;    // mouse mode: 0 edit, 1 mark, 2 zoom, 3 pan
using TColor = uint32_t;    // 0x00BBGGRR

constexpr TGameType gtLife = 1;
constexpr TGameType gtGenerations = 2;
constexpr TGameType gtWeightedLife = 3;
constexpr TGameType gtVoteForLife = 4;

// A cell in a list: change lists, floating cells, cells read from a file.
struct TCellRec {
    int16_t x = 0;
    int16_t y = 0;
    TCellState State = 0;
};

struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    bool operator==(const TRect&) const = default;
};
