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

// The same for one lane whose neighbours above and below are the lanes Above and Below.
inline void VerticalSum(TLane C, TLane Above, TLane Below, TLane& V0, TLane& V1) {
    const TLane Up = static_cast<TLane>(((C << 1) | (Above >> 9)) & TStepPlanes::CellBits);
    const TLane Down = static_cast<TLane>(((C >> 1) | (Below << 9)) & TStepPlanes::CellBits);
    V0 = static_cast<TLane>(Up ^ C ^ Down);
    V1 = static_cast<TLane>((Up & C) | (Down & (Up ^ C)));
}

// The neighbours above and below lane K of a strip of Rows block rows; with wrap the top and
// bottom rows are neighbours. Without it the lanes named lie in the empty halo or below the board.
struct TColumnRing {
    int32_t Rows;
    bool Wrap;
    int32_t Above(int32_t K) const { return Wrap && K < 10 ? K + 10 * (Rows - 1) : K - 10; }
    int32_t Below(int32_t K) const { return Wrap && K >= 10 * (Rows - 1) ? K - 10 * (Rows - 1) : K + 10; }
};

// One generation of the lanes of a strip. The next-life decision D is, for totalistic rules,
// taken from T, the number of counted cells among the nine of the box: the sum of the vertical
// sums of the column and its two neighbours; a cell lives on when bit T of Survive (the cell
// itself counted) or of Birth (it is not) is set. Other rules hand in D ready made. D holds only
// where the cells are evaluated (E). Then each plane s of the next generation is
//   New = (Born ? D & ~Live : 0) | (D & Keep) | (~D & E & Fail) | (E & Move) | (Old & ~E)
// Keep, Fail and Move each the union of their source planes, with Changed = New & ~Old; and
// NewLive, the union of the new planes, with Died = Live & ~NewLive.
struct TPlaneArgs {
    static constexpr int32_t MaxSources = 8;
    bool Born = false;
    int32_t KeepCount = 0, FailCount = 0, MoveCount = 0;
    const TLane* Keep[MaxSources] = {};
    const TLane* Fail[MaxSources] = {};
    const TLane* Move[MaxSources] = {};
    const TLane* Old = nullptr;
    TLane* New = nullptr;
    TLane* Changed = nullptr;
};

struct TStepArgs {
    const TLane* Left[2] = {};   // vertical sums of the strip to the left
    const TLane* Centre[2] = {}; // of this strip
    const TLane* Right[2] = {};  // of the strip to the right
    const TLane* Me = nullptr;   // the counted cells of this strip
    uint16_t Birth = 0, Survive = 0;
    const TLane* Decided = nullptr; // D when made elsewhere, else taken from the sums
    const TLane* Eval = nullptr;    // CellBits where cells are evaluated, else 0
    const TLane* Live = nullptr;
    int32_t PlaneCount = 0;
    TPlaneArgs Planes[8];
    TLane* NewLive = nullptr;
    TLane* Died = nullptr;
};

// The passes, built once for each path (u_BoardStepPath.h).
struct TFunctions {
    // The sums over each cell and its neighbours above and below, as two bits: V0 the low bit,
    // V1 the high. C[k - 10] and C[k + 10] are the lanes of the same column above and below.
    void (*VerticalSums)(const TLane* C, TLane* V0, TLane* V1, int32_t K0, int32_t K1);
    // The decision for the rules that look up the pattern of counted cells in a table of 512
    // boxes (TStepRule::Table), cell by cell. Left, Centre and Right are the counted cells of
    // the strips.
    void (*DecideByTable)(const TLane* Left, const TLane* Centre, const TLane* Right, TColumnRing Ring,
                          const uint8_t* Table, const TLane* Eval, TLane* Decision, int32_t K0, int32_t K1);
    void (*Step)(const TStepArgs& A, int32_t K0, int32_t K1);
    // For each block row BJ = First..Last, the number of live cells among its ten lanes of
    // Live, written to Counts[BJ * Step].
    void (*CountBlocks)(const TLane* Live, uint8_t* Counts, size_t Step, int32_t First, int32_t Last);
};
extern const TFunctions Baseline, Avx2, Avx512;

} // namespace StepKernel
