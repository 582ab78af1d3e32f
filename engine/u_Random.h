// The process's one pseudo-random generator. It is never seeded, so every run
// draws the same sequence; tests may put RandSeed back to 0.
#pragma once

#include <cstdint>

extern uint32_t RandSeed;

// An integer from 0 to N - 1 (0 when N is 0).
int32_t Random(int32_t N);
