#include "u_Board.h"

uint8_t WorkWindow[12][12];
std::array<std::vector<TCellRec>, 9> ChangeLists;
std::array<int32_t, 9> ChangeCounts{};

// The step is not computed yet.
void TBoard::Step(bool) {}
void TBoard::ComputeNextGeneration() {}
bool TBoard::BlockIsActive(int32_t, int32_t) const { return false; }
void TBoard::LoadWindow(int32_t, int32_t) {}
void TBoard::UpdateMaxPopulation() {}
