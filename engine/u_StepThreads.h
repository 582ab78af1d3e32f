// Threads that compute the parts of one generation. The calling thread computes parts too and
// returns when every part is done; between generations the other threads wait, so the program
// stays single-threaded but for the inside of a generation.
#pragma once

#include <cstdint>
#include <functional>

namespace StepThreads {

constexpr int32_t Most = 8;

int32_t Count();            // threads a generation may use, the calling one among them
void Choose(int32_t Count); // 1..Most; 1: the calling thread alone

// Part(0) .. Part(Parts - 1), Parts at most Count(), each taken by whichever of the threads is
// free, the calling one among them.
void Run(int32_t Parts, const std::function<void(int32_t)>& Part);

} // namespace StepThreads
