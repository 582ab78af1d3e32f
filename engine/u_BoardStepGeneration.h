// One generation computed on the bit planes, strip by strip.
#pragma once

#include "u_Board.h"
#include "u_BoardStepPlanes.h"
#include "u_BoardStepRule.h"

// Fills ChangeLists and ChangeCounts with the changes of the next generation, in the order in
// which the block scan meets them, and adds their number to ChangeCount. With Apply the
// generation is also written: cells, block counts, population, state counts, the boxes and the
// planes end as writing every change with SetCell would leave them. Running out of memory for
// the lists throws std::bad_alloc before anything has changed.
void ComputeGeneration(TBoard& B, TStepPlanes& Planes, const TStepRule& R, bool Apply);
