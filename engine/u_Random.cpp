#include "u_Random.h"

uint32_t RandSeed = 0;

int32_t Random(int32_t N) {
    RandSeed = RandSeed * 134775813u + 1u;
    // The high half of the 64-bit product of N and the seed, both taken as unsigned 32-bit values.
    return static_cast<int32_t>((static_cast<uint64_t>(static_cast<uint32_t>(N)) * RandSeed) >> 32);
}
