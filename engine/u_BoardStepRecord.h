// The changes of one strip and one new state, turned into change list entries in the order of
// the block scan (see u_BoardStepPlanes.h).
#pragma once

#include "u_BoardStepPlanes.h"

#include <cstddef>
#include <cstdint>

namespace StepRecord {

using TLane = TStepPlanes::TLane;

// The most changes one strip can record, and the room recording needs past them.
constexpr int32_t MostChanges = 10 * (TStepPlanes::LaneCount + 4);
constexpr int32_t Slack = 64;
constexpr int32_t MostLanes = TStepPlanes::LaneCount + 64;

// The lanes of K0..K1-1 (multiples of 32) that hold a change, in order. Lanes needs MostLanes
// entries. Returns the number.
size_t ChangedLanes(const TLane* Changed, int32_t K0, int32_t K1, uint16_t* Lanes);

// Each changed cell of those lanes as the code 16 * lane + y offset, in lane order and then by
// y offset. Codes needs MostChanges + Slack entries. Returns the number.
size_t ChangeCodes(const TLane* Changed, int32_t K0, int32_t K1, const uint16_t* Lanes, size_t Count,
                   uint16_t* Codes);

// The number of changed cells of those lanes that are set in Plane (Invert: not set).
int64_t CountIn(const TLane* Changed, const uint16_t* Lanes, size_t Count, const TLane* Plane, bool Invert);

// The entries of N codes for a strip whose first cell is (X0, Y0), all of state S, and the
// offsets of their cells from the strip's first block. Out and Cells need Slack entries more.
void CodesToEntries(const uint16_t* Codes, size_t N, TCellState S, int32_t X0, int32_t Y0, TCellRec* Out,
                    uint16_t* Cells);

// Whether the wide instructions are used; tests switch them off to check the plain code.
void SetWide(bool On);

} // namespace StepRecord
