/*
 * Owns the single allocation behind all planes and working strips, empties it and totals the live
 * cells.
 */
#include "u_BoardStepPlanes.h"

#include <cstdlib>
#include <cstring>

namespace {
constexpr size_t Alignment = 64;
constexpr size_t LaneTotal =
    static_cast<size_t>(TStepPlanes::PlaneCount * TStepPlanes::StripCount + TStepPlanes::ScratchCount) *
    TStepPlanes::Stride;
} // namespace

TStepPlanes::TStepPlanes() {
    // Zeroed pages from the system: planes of states never used cost no memory.
    Raw = std::calloc(LaneTotal * sizeof(TLane) + Alignment, 1);
    if (!Raw) return;
    const uintptr_t Address = reinterpret_cast<uintptr_t>(Raw);
    // Rounds up to 64 bytes, within the spare bytes allocated: an address 16 past a multiple moves
    // on by 48. Raw keeps the pointer that free needs.
    Data = reinterpret_cast<TLane*>((Address + Alignment - 1) / Alignment * Alignment);
}

TStepPlanes::~TStepPlanes() {
    std::free(Raw);
}

void TStepPlanes::Clear() {
    // Write sets no Present bit for plane 0, hence its own test; skipped planes keep their pages
    // untouched.
    for (int32_t Plane = 0; Plane < PlaneCount; ++Plane)
        if (Plane == 0 || (Present & (1u << Plane)))
            std::memset(Strip(Plane, 0) - Halo, 0, sizeof(TLane) * Stride * StripCount);
    Present = 0;
    Counts.fill(0);
}

int64_t TStepPlanes::Live() const {
    int64_t Sum = 0;
    for (int32_t S = 1; S <= 8; ++S)
        Sum += Counts[S];
    return Sum;
}
