#include "u_BoardStepKernel.h"

#include <array>
#include <cstring>

// The passes are written on vectors of lanes. This file is built once for each path of
// u_BoardStepPath.h, TESSRA_STEP_PATH naming it, with that path's instructions.
#define TESSRA_INLINE inline __attribute__((always_inline))

namespace StepKernel {
namespace {

// As many lanes as the path's widest registers hold: a vector wider than the registers is
// spilled to the stack at every step.
#if defined(__AVX512BW__)
constexpr int32_t VectorLanes = 32;
#elif defined(__AVX2__)
constexpr int32_t VectorLanes = 16;
#else
constexpr int32_t VectorLanes = 8;
#endif
static_assert(KernelLanes % VectorLanes == 0);
typedef TLane TVec __attribute__((vector_size(VectorLanes * sizeof(TLane))));

TESSRA_INLINE TVec Load(const TLane* P) {
    TVec V;
    std::memcpy(&V, P, sizeof V);
    return V;
}

TESSRA_INLINE void Store(TLane* P, TVec V) {
    std::memcpy(P, &V, sizeof V);
}

TESSRA_INLINE TVec Broadcast(TLane Value) {
    return TVec{} + Value;
}

// Where a lane is the first or the last column of its block, all ones, else 0; lane k at
// index Halo + k.
constexpr std::array<TLane, TStepPlanes::Stride> ColumnMask(int32_t Column) {
    std::array<TLane, TStepPlanes::Stride> Mask{};
    for (int32_t K = 0; K + TStepPlanes::Halo < TStepPlanes::Stride; ++K)
        if (K % 10 == Column) Mask[K + TStepPlanes::Halo] = 0xFFFF;
    return Mask;
}
constexpr std::array<TLane, TStepPlanes::Stride> FirstColumn = ColumnMask(0);
constexpr std::array<TLane, TStepPlanes::Stride> LastColumn = ColumnMask(9);

// A when Mask is set, else B.
TESSRA_INLINE TVec Blend(TVec Mask, TVec A, TVec B) {
    return (Mask & A) | (~Mask & B);
}

void VerticalSums(const TLane* C, TLane* V0, TLane* V1, int32_t K0, int32_t K1) {
    const TVec Bits = Broadcast(TStepPlanes::CellBits);
    for (int32_t K = K0; K < K1; K += VectorLanes) {
        const TVec Me = Load(C + K);
        const TVec Up = ((Me << 1) | (Load(C + K - 10) >> 9)) & Bits;
        const TVec Down = ((Me >> 1) | (Load(C + K + 10) << 9)) & Bits;
        Store(V0 + K, Up ^ Me ^ Down);
        Store(V1 + K, (Up & Me) | (Down & (Up ^ Me)));
    }
}

// The next-life decision of a totalistic rule for the lanes of the vector at K.
TESSRA_INLINE TVec Decision(const TStepArgs& A, int32_t K) {
    // The column to the left is the lane before, or for a block's first column the last column
    // of the same block in the strip to the left; the same to the right.
    const TVec First = Load(FirstColumn.data() + TStepPlanes::Halo + K);
    const TVec Last = Load(LastColumn.data() + TStepPlanes::Halo + K);
    const TVec L0 = Blend(First, Load(A.Left[0] + K + 9), Load(A.Centre[0] + K - 1));
    const TVec L1 = Blend(First, Load(A.Left[1] + K + 9), Load(A.Centre[1] + K - 1));
    const TVec R0 = Blend(Last, Load(A.Right[0] + K - 9), Load(A.Centre[0] + K + 1));
    const TVec R1 = Blend(Last, Load(A.Right[1] + K - 9), Load(A.Centre[1] + K + 1));
    const TVec C0 = Load(A.Centre[0] + K), C1 = Load(A.Centre[1] + K);
    // T = L + C + R, each 0..3, as four bits.
    const TVec T0 = L0 ^ C0 ^ R0;
    const TVec Carry = (L0 & C0) | (R0 & (L0 ^ C0));
    const TVec H0 = L1 ^ C1 ^ R1;
    const TVec H1 = (L1 & C1) | (R1 & (L1 ^ C1));
    const TVec T1 = H0 ^ Carry;
    const TVec Carry2 = H0 & Carry;
    const TVec T2 = H1 ^ Carry2;
    const TVec T3 = H1 & Carry2;
    // T = t tested as the two low bits and the two high ones (T is at most 9).
    const TVec P0 = ~(T1 | T0), P1 = ~T1 & T0, P2 = T1 & ~T0, P3 = T1 & T0;
    const TVec Q0 = ~(T2 | T3), Q1 = T2, Q2 = T3;
    const uint32_t Any = A.Birth | A.Survive;
    TVec Born{}, Kept{};
#define TESSRA_TERM(t, P, Q)                                                                                 \
    if (Any & (1u << t)) {                                                                                   \
        const TVec Is = P & Q;                                                                               \
        if (A.Birth & (1u << t)) Born |= Is;                                                                 \
        if (A.Survive & (1u << t)) Kept |= Is;                                                               \
    }
    TESSRA_TERM(0, P0, Q0)
    TESSRA_TERM(1, P1, Q0)
    TESSRA_TERM(2, P2, Q0)
    TESSRA_TERM(3, P3, Q0)
    TESSRA_TERM(4, P0, Q1)
    TESSRA_TERM(5, P1, Q1)
    TESSRA_TERM(6, P2, Q1)
    TESSRA_TERM(7, P3, Q1)
    TESSRA_TERM(8, P0, Q2)
    TESSRA_TERM(9, P1, Q2)
#undef TESSRA_TERM
    return Blend(Load(A.Me + K), Kept, Born);
}

TESSRA_INLINE TVec Union(const TLane* const* Sources, int32_t Count, int32_t K) {
    TVec S = Load(Sources[0] + K);
    for (int32_t I = 1; I < Count; ++I)
        S |= Load(Sources[I] + K);
    return S;
}

void Step(const TStepArgs& A, int32_t K0, int32_t K1) {
    for (int32_t K = K0; K < K1; K += VectorLanes) {
        const TVec E = Load(A.Eval + K), Live = Load(A.Live + K);
        const TVec D = (A.Decided ? Load(A.Decided + K) : Decision(A, K)) & E;
        TVec NewLive{};
        for (int32_t P = 0; P < A.PlaneCount; ++P) {
            const TPlaneArgs& Plane = A.Planes[P];
            const TVec Old = Load(Plane.Old + K);
            TVec New = Old & ~E;
            if (Plane.Born) New |= D & ~Live;
            if (Plane.KeepCount > 0) New |= D & Union(Plane.Keep, Plane.KeepCount, K);
            if (Plane.FailCount > 0) New |= ~D & E & Union(Plane.Fail, Plane.FailCount, K);
            if (Plane.MoveCount > 0) New |= E & Union(Plane.Move, Plane.MoveCount, K);
            Store(Plane.New + K, New);
            Store(Plane.Changed + K, New & ~Old);
            NewLive |= New;
        }
        Store(A.NewLive + K, NewLive);
        Store(A.Died + K, Live & ~NewLive);
    }
}

// A lane with the cells above and below it: bit 0 the cell above, bits 1..10 the lane, bit 11
// the cell below.
uint32_t WithEnds(const TLane* C, TColumnRing Ring, int32_t K) {
    return (uint32_t{C[K]} << 1) | ((C[Ring.Above(K)] >> 9) & 1u) | ((uint32_t{C[Ring.Below(K)]} & 1u) << 11);
}

void DecideByTable(const TLane* Left, const TLane* Centre, const TLane* Right, TColumnRing Ring,
                   const uint8_t* Table, const TLane* Eval, TLane* Decision, int32_t K0, int32_t K1) {
    for (int32_t K = K0; K < K1; ++K) {
        uint32_t D = 0;
        if (Eval[K] != 0) {
            const int32_t I = K % 10;
            const uint32_t L = I > 0 ? WithEnds(Centre, Ring, K - 1) : WithEnds(Left, Ring, K + 9);
            const uint32_t C = WithEnds(Centre, Ring, K);
            const uint32_t R = I < 9 ? WithEnds(Centre, Ring, K + 1) : WithEnds(Right, Ring, K - 9);
            for (int32_t J = 0; J < 10; ++J) {
                const uint32_t Box = ((L >> J) & 7u) | (((C >> J) & 7u) << 3) | (((R >> J) & 7u) << 6);
                D |= uint32_t{Table[Box]} << J;
            }
        }
        Decision[K] = static_cast<TLane>(D & Eval[K]);
    }
}

void CountBlocks(const TLane* Live, uint8_t* Counts, size_t Step, int32_t First, int32_t Last) {
    for (int32_t BJ = First; BJ <= Last; ++BJ) {
        // Ten lanes: two words and half of a third.
        uint64_t W0, W1, W2;
        std::memcpy(&W0, Live + 10 * BJ, sizeof W0);
        std::memcpy(&W1, Live + 10 * BJ + 4, sizeof W1);
        std::memcpy(&W2, Live + 10 * BJ + 8, sizeof W2);
        Counts[BJ * Step] = static_cast<uint8_t>(__builtin_popcountll(W0) + __builtin_popcountll(W1) +
                                                 __builtin_popcountll(W2 & 0xFFFFFFFF));
    }
}

} // namespace

extern const TFunctions TESSRA_STEP_PATH{&VerticalSums, &DecideByTable, &Step, &CountBlocks};

} // namespace StepKernel
