// The cells once more, one bit each, laid out for the generation step. The blocks stay the
// store that everything else reads; these planes follow every write of a cell.
//
// A strip is one block column. Lane k of a strip holds ten cells of one board column: those of
// x offset k mod 10 in block row k div 10, the y offset J in bit J. So the lanes of a strip run
// in the order in which the step records its changes, and a strip read as 64-bit words lists
// them in that order too.
#pragma once

#include "u_Types.h"

#include <array>
#include <cstdint>
#include <emmintrin.h>

class TStepPlanes {
  public:
    using TLane = uint16_t;
    static constexpr int32_t StripCount = 150; // block columns of the largest board
    static constexpr int32_t LaneCount = 1500; // lanes of a strip of the largest board
    static constexpr int32_t Halo = 32;        // lanes before lane 0, always empty
    static constexpr int32_t Stride = 1600;    // lanes from one strip to the next
    static constexpr int32_t PlaneCount = 9;   // 0 the live cells, s = 1..8 the cells in state s
    static constexpr TLane CellBits = 0x3FF;
    // Working strips of the step: one of zeros, and for each of up to eight parts of a
    // generation new planes for three strips, changes, sums and masks.
    static constexpr int32_t ScratchCount = 1 + 8 * (3 * PlaneCount + PlaneCount + 8 + 2);

    TStepPlanes();
    ~TStepPlanes();
    TStepPlanes(const TStepPlanes&) = delete;
    TStepPlanes& operator=(const TStepPlanes&) = delete;
    bool Allocated() const { return Data != nullptr; }

    TLane* Strip(int32_t Plane, int32_t BI) { return Data + (Plane * StripCount + BI) * Stride + Halo; }
    // A working strip of the same shape, lane 0 at the pointer.
    TLane* Scratch(int32_t Index) { return Data + (PlaneCount * StripCount + Index) * Stride + Halo; }

    // Follows a cell written from Old to New; DX and DY count from the board's top left corner.
    void Write(int32_t DX, int32_t DY, TCellState Old, TCellState New) {
        const int32_t BI = DX / 10, Lane = DY / 10 * 10 + DX % 10;
        const TLane Bit = static_cast<TLane>(1u << (DY % 10));
        if (Old != 0) {
            Strip(Old, BI)[Lane] &= static_cast<TLane>(~Bit);
            --Counts[Old];
        } else
            Strip(0, BI)[Lane] |= Bit;
        if (New != 0) {
            Strip(New, BI)[Lane] |= Bit;
            ++Counts[New];
            Present |= static_cast<uint16_t>(1u << New);
        } else
            Strip(0, BI)[Lane] &= static_cast<TLane>(~Bit);
    }

    // Every cell empty.
    void Clear();

    int64_t Live() const;

    uint16_t Present = 0;            // bit s: some cell may be in state s
    std::array<int64_t, 9> Counts{}; // cells in each state; [0] unused

  private:
    void* Raw = nullptr;
    TLane* Data = nullptr;
};

// Eight lanes from Lanes on, as one vector.
inline __m128i LoadLanes(const TStepPlanes::TLane* Lanes) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(Lanes));
}
