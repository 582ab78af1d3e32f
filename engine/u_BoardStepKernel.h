// The bit-parallel passes of the generation step over the lanes of one strip (see
// u_BoardStepPlanes.h). Each pass works on the lanes K0..K1-1, K0 and K1 multiples of
// KernelLanes, and may read a little on either side; the planes' halo and stride leave room.
#pragma once

#include "u_BoardStepPlanes.h"

#include <cstddef>
#include <cstdint>

namespace StepKernel {

using TLane = TStepPlanes::TLane;
constexpr int32_t KernelLanes = 32;

// The sums over each cell and its neighbours above and below, as two bits: V0 the low bit, V1
// the high. C[k - 10] and C[k + 10] are the lanes of the same column above and below.
void VerticalSums(const TLane* C, TLane* V0, TLane* V1, int32_t K0, int32_t K1);

// The same for one lane whose neighbours above and below are the lanes Above and Below.
inline void VerticalSum(TLane C, TLane Above, TLane Below, TLane& V0, TLane& V1) {
    const TLane Up = static_cast<TLane>(((C << 1) | (Above >> 9)) & TStepPlanes::CellBits);
    const TLane Down = static_cast<TLane>(((C >> 1) | (Below << 9)) & TStepPlanes::CellBits);
    V0 = static_cast<TLane>(Up ^ C ^ Down);
    V1 = static_cast<TLane>((Up & C) | (Down & (Up ^ C)));
}

// The next-life test of totalistic rules: T, the number of counted cells among the nine of the
// box, is the sum of the vertical sums of the column and its two neighbours; a cell lives on
// when bit T of Survive (the cell itself counted) or of Birth (it is not) is set.
struct TDecideArgs {
    const TLane* Left[2];   // vertical sums of the strip to the left
    const TLane* Centre[2]; // of this strip
    const TLane* Right[2];  // of the strip to the right
    const TLane* Me;        // the counted cells of this strip
    const TLane* Eval;      // CellBits where cells are evaluated, else 0
    uint16_t Birth, Survive;
    TLane* Decision; // out: lives in the next generation, and only where evaluated
};
void Decide(const TDecideArgs& A, int32_t K0, int32_t K1);

// The neighbours above and below lane K of a strip of Rows block rows; with wrap the top and
// bottom rows are neighbours. Without it the lanes named lie in the empty halo or below the board.
struct TColumnRing {
    int32_t Rows;
    bool Wrap;
    int32_t Above(int32_t K) const { return Wrap && K < 10 ? K + 10 * (Rows - 1) : K - 10; }
    int32_t Below(int32_t K) const { return Wrap && K >= 10 * (Rows - 1) ? K - 10 * (Rows - 1) : K + 10; }
};

// Decide's work for the rules that look up the pattern of counted cells in a table of 512 boxes
// (TStepRule::Table), cell by cell. Left, Centre and Right are the counted cells of the strips.
void DecideByTable(const TLane* Left, const TLane* Centre, const TLane* Right, TColumnRing Ring,
                   const uint8_t* Table, const TLane* Eval, TLane* Decision, int32_t K0, int32_t K1);

// One plane s of the next generation, where E is the evaluated mask and D the decision:
//   New = (Born ? D & ~Live : 0) | (D & Keep) | (~D & E & Fail) | (E & Move) | (Old & ~E)
// Keep, Fail and Move each the union of their source planes. Also Changed = New & ~Old, and
// NewLive |= New (NewLive = New for the first plane).
struct TPlaneArgs {
    static constexpr int32_t MaxSources = 8;
    bool Born = false;
    int32_t KeepCount = 0, FailCount = 0, MoveCount = 0;
    const TLane* Keep[MaxSources] = {};
    const TLane* Fail[MaxSources] = {};
    const TLane* Move[MaxSources] = {};
    const TLane* Old = nullptr;
    const TLane* Live = nullptr;
    const TLane* Decision = nullptr;
    const TLane* Eval = nullptr;
    TLane* New = nullptr;
    TLane* Changed = nullptr;
    TLane* NewLive = nullptr;
    bool FirstPlane = false;
};
void NextPlane(const TPlaneArgs& A, int32_t K0, int32_t K1);

// For each block row BJ = First..Last, the number of live cells among its ten lanes of Live,
// written to Counts[BJ * Step].
void CountBlocks(const TLane* Live, uint8_t* Counts, size_t Step, int32_t First, int32_t Last);

// Out = A & ~B.
void AndNot(const TLane* A, const TLane* B, TLane* Out, int32_t K0, int32_t K1);

} // namespace StepKernel
