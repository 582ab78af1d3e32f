#include "u_BoardStepRecord.h"

#include "u_Board.h"

#include <immintrin.h>

#include <array>
#include <cstring>

namespace StepRecord {
namespace {

// Whether a lane holds a change, and how many, follows no pattern a branch predictor could
// learn: the loops below take no branch on them but for lanes of more than two changes.

size_t PlainLanes(const TLane* Changed, int32_t K0, int32_t K1, uint16_t* Lanes) {
    size_t N = 0;
    for (int32_t K = K0; K < K1; ++K) {
        Lanes[N] = static_cast<uint16_t>(K);
        N += Changed[K] != 0;
    }
    return N;
}

// A lane mostly holds one change, sometimes two or three: three codes are written whether or
// not there are so many, and only more than three take a loop. A missing bit reads as bit 15, which no cell
// uses.
size_t LaneCodes(const TLane* Changed, const uint16_t* Lanes, size_t Count, uint16_t* Codes) {
    size_t N = 0;
    for (size_t L = 0; L < Count; ++L) {
        const uint32_t Base = 16u * Lanes[L];
        uint32_t M = Changed[Lanes[L]];
        Codes[N] = static_cast<uint16_t>(Base + __builtin_ctz(M));
        M &= M - 1;
        Codes[N + 1] = static_cast<uint16_t>(Base + __builtin_ctz(M | 0x8000u));
        N += 1 + ((M + 0xFFFFu) >> 16); // 2 when M is not 0
        M &= M - 1;
        Codes[N] = static_cast<uint16_t>(Base + __builtin_ctz(M | 0x8000u));
        N += (M + 0xFFFFu) >> 16;
        for (M &= M - 1; M != 0; M &= M - 1)
            Codes[N++] = static_cast<uint16_t>(Base + __builtin_ctz(M));
    }
    return N;
}

void PlainEntries(const uint16_t* Codes, size_t N, TCellState S, int32_t X0, int32_t Y0, TCellRec* Out,
                  uint16_t* Cells) {
    for (size_t K = 0; K < N; ++K) {
        const int32_t Lane = Codes[K] >> 4, J = Codes[K] & 15, BJ = Lane / 10, I = Lane - 10 * BJ;
        Out[K].x = static_cast<int16_t>(X0 + I);
        Out[K].y = static_cast<int16_t>(Y0 + 10 * BJ + J);
        Out[K].State = S;
        Cells[K] = static_cast<uint16_t>(BJ * sizeof(TBlob) + offsetof(TBlob, Cells) + 10 * I + J);
    }
}

#define TESSRA_WIDE __attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi,avx512vbmi2,popcnt")))

alignas(64) constexpr uint16_t Positions[32] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                                22, 23, 24, 25, 26, 27, 28, 29, 30, 31};

// 32 lanes at a time, those with changes are packed together.
TESSRA_WIDE size_t WideLanes(const TLane* Changed, int32_t K0, int32_t K1, uint16_t* Lanes) {
    const __m512i Index = _mm512_load_si512(Positions);
    size_t N = 0;
    for (int32_t K = K0; K < K1; K += 32) {
        const __m512i V = _mm512_loadu_si512(Changed + K);
        const __mmask32 Some = _mm512_test_epi16_mask(V, V);
        _mm512_storeu_si512(Lanes + N,
                            _mm512_maskz_compress_epi16(
                                Some, _mm512_add_epi16(Index, _mm512_set1_epi16(static_cast<short>(K)))));
        N += __builtin_popcount(Some);
    }
    return N;
}

// The positions of the set bits of every 64-bit word, 32 bits at a time: dearer than LaneCodes
// for a lane of one or two changes, cheaper where most lanes change.
TESSRA_WIDE size_t WideCodes(const TLane* Changed, int32_t K0, int32_t K1, uint16_t* Codes) {
    const __m512i Bits = _mm512_load_si512(Positions);
    size_t N = 0;
    for (int32_t K = K0; K < K1; K += 4) {
        uint64_t M;
        std::memcpy(&M, Changed + K, sizeof M);
        // Bit b of the word of lanes K..K+3 is code 16 * K + b.
        const __m512i Low = _mm512_add_epi16(Bits, _mm512_set1_epi16(static_cast<short>(16 * K)));
        const __m512i High = _mm512_add_epi16(Low, _mm512_set1_epi16(32));
        _mm512_storeu_si512(Codes + N, _mm512_maskz_compress_epi16(static_cast<__mmask32>(M), Low));
        N += __builtin_popcount(static_cast<uint32_t>(M));
        _mm512_storeu_si512(Codes + N, _mm512_maskz_compress_epi16(static_cast<__mmask32>(M >> 32), High));
        N += __builtin_popcount(static_cast<uint32_t>(M >> 32));
    }
    return N;
}

// For each lane listed, the positions of its set bits, two lanes at a time.
TESSRA_WIDE size_t WideLaneCodes(const TLane* Changed, const uint16_t* Lanes, size_t Count, uint16_t* Codes) {
    alignas(64) static constexpr uint16_t Twice[32] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                                       0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const __m512i Bits = _mm512_load_si512(Twice);
    size_t N = 0, L = 0;
    for (; L + 1 < Count; L += 2) {
        const uint32_t M = Changed[Lanes[L]] | uint32_t{Changed[Lanes[L + 1]]} << 16;
        const __m512i Base =
            _mm512_mask_blend_epi16(0xFFFF0000u, _mm512_set1_epi16(static_cast<short>(16 * Lanes[L])),
                                    _mm512_set1_epi16(static_cast<short>(16 * Lanes[L + 1])));
        _mm512_storeu_si512(Codes + N, _mm512_maskz_compress_epi16(M, _mm512_add_epi16(Bits, Base)));
        N += __builtin_popcount(M);
    }
    if (L < Count) {
        const uint32_t M = Changed[Lanes[L]];
        const __m512i Code = _mm512_add_epi16(Bits, _mm512_set1_epi16(static_cast<short>(16 * Lanes[L])));
        _mm512_storeu_si512(Codes + N, _mm512_maskz_compress_epi16(M, Code));
        N += __builtin_popcount(M);
    }
    return N;
}

// Entry bytes: x low, x high, y low, y high, state, 0. For 32 entries (192 bytes, three vectors)
// the bytes of x and y come from the two vectors of x and y, the rest from the state vector.
struct TEntryLayout {
    std::array<std::array<uint8_t, 64>, 3> Pick{};
    std::array<uint64_t, 3> FromState{};
};

constexpr TEntryLayout MakeEntryLayout() {
    TEntryLayout L{};
    for (int32_t Byte = 0; Byte < 192; ++Byte) {
        const int32_t Entry = Byte / 6, Field = Byte % 6;
        uint8_t& Pick = L.Pick[Byte / 64][Byte % 64];
        if (Field < 2)
            Pick = static_cast<uint8_t>(2 * Entry + Field);
        else if (Field < 4)
            Pick = static_cast<uint8_t>(64 + 2 * Entry + Field - 2);
        else
            L.FromState[Byte / 64] |= uint64_t{1} << (Byte % 64);
    }
    return L;
}
constexpr TEntryLayout EntryLayout = MakeEntryLayout();
static_assert(sizeof(TCellRec) == 6);

TESSRA_WIDE void WideEntries(const uint16_t* Codes, size_t N, TCellState S, int32_t X0, int32_t Y0,
                             TCellRec* Out, uint16_t* Cells) {
    // State bytes where the fifth byte of an entry falls, 0 for the sixth.
    __m512i States[3];
    for (int32_t V = 0; V < 3; ++V) {
        alignas(64) uint8_t Bytes[64];
        for (int32_t B = 0; B < 64; ++B)
            Bytes[B] = (64 * V + B) % 6 == 4 ? S : 0;
        States[V] = _mm512_load_si512(Bytes);
    }
    const __m512i Ten = _mm512_set1_epi16(10), Fifteen = _mm512_set1_epi16(15);
    const __m512i BlobSize = _mm512_set1_epi16(sizeof(TBlob));
    const __m512i FirstCell = _mm512_set1_epi16(offsetof(TBlob, Cells));
    const __m512i Left = _mm512_set1_epi16(static_cast<short>(X0)),
                  Top = _mm512_set1_epi16(static_cast<short>(Y0));
    uint8_t* Bytes = reinterpret_cast<uint8_t*>(Out);
    for (size_t K = 0; K < N; K += 32) {
        const __m512i Code = _mm512_loadu_si512(Codes + K);
        const __m512i Lane = _mm512_srli_epi16(Code, 4), J = _mm512_and_si512(Code, Fifteen);
        // Lane / 10 for every lane below 16384: Lane * 6554 / 65536.
        const __m512i BJ = _mm512_mulhi_epu16(Lane, _mm512_set1_epi16(6554));
        const __m512i RowStart = _mm512_mullo_epi16(BJ, Ten);
        const __m512i I = _mm512_sub_epi16(Lane, RowStart);
        const __m512i X = _mm512_add_epi16(I, Left);
        const __m512i Y = _mm512_add_epi16(_mm512_add_epi16(RowStart, J), Top);
        const __m512i Cell = _mm512_add_epi16(_mm512_add_epi16(_mm512_mullo_epi16(BJ, BlobSize), FirstCell),
                                              _mm512_add_epi16(_mm512_mullo_epi16(I, Ten), J));
        _mm512_storeu_si512(Cells + K, Cell);
        for (int32_t V = 0; V < 3; ++V) {
            const __m512i Pick = _mm512_loadu_si512(EntryLayout.Pick[V].data());
            const __m512i XY = _mm512_permutex2var_epi8(X, Pick, Y);
            _mm512_storeu_si512(Bytes + 6 * K + 64 * V,
                                _mm512_mask_blend_epi8(EntryLayout.FromState[V], XY, States[V]));
        }
    }
}

bool Supported() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi") &&
           __builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("popcnt");
}

bool UseWide = Supported();

} // namespace

size_t ChangedLanes(const TLane* Changed, int32_t K0, int32_t K1, uint16_t* Lanes) {
    return UseWide ? WideLanes(Changed, K0, K1, Lanes) : PlainLanes(Changed, K0, K1, Lanes);
}

size_t ChangeCodes(const TLane* Changed, int32_t K0, int32_t K1, const uint16_t* Lanes, size_t Count,
                   uint16_t* Codes) {
    // Where more than two lanes in five change, most words hold several changes.
    if (UseWide && 5 * Count > 2 * static_cast<size_t>(K1 - K0)) return WideCodes(Changed, K0, K1, Codes);
    if (UseWide) return WideLaneCodes(Changed, Lanes, Count, Codes);
    return LaneCodes(Changed, Lanes, Count, Codes);
}

__attribute__((target_clones("popcnt", "default"))) int64_t
CountIn(const TLane* Changed, const uint16_t* Lanes, size_t Count, const TLane* Plane, bool Invert) {
    const uint32_t Flip = Invert ? 0xFFFFu : 0;
    int64_t N = 0;
    for (size_t L = 0; L < Count; ++L)
        N += __builtin_popcount(Changed[Lanes[L]] & (Plane[Lanes[L]] ^ Flip));
    return N;
}

void CodesToEntries(const uint16_t* Codes, size_t N, TCellState S, int32_t X0, int32_t Y0, TCellRec* Out,
                    uint16_t* Cells) {
    if (UseWide)
        WideEntries(Codes, N, S, X0, Y0, Out, Cells);
    else
        PlainEntries(Codes, N, S, X0, Y0, Out, Cells);
}

void SetWide(bool On) {
    UseWide = On && Supported();
}

} // namespace StepRecord
