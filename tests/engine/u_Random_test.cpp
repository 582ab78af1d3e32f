/*
 * Checks Random and its global RandSeed against fixed values, so a change in the generator's
 * sequence shows up here.
 */
#include "u_Random.h"

#include <gtest/gtest.h>

TEST(Random, DrawsTheFixedSequenceFromSeedZero) {
    RandSeed = 0;
    const int32_t Expected[] = {0, 3, 86, 20, 27, 67};
    for (int32_t E : Expected)
        EXPECT_EQ(Random(100), E);
}

TEST(Random, SeedAdvancesByTheLinearCongruence) {
    RandSeed = 0;
    Random(10);
    EXPECT_EQ(RandSeed, 1u);
    Random(10);
    // 1 * 134775813 + 1; the next product overflows and wraps at 32 bits.
    EXPECT_EQ(RandSeed, 134775814u);
    Random(10);
    EXPECT_EQ(RandSeed, 3698175007u);
}

TEST(Random, StaysBelowN) {
    RandSeed = 0;
    for (int I = 0; I < 1000; ++I) {
        const int32_t R = Random(7);
        EXPECT_GE(R, 0);
        EXPECT_LT(R, 7);
    }
    EXPECT_EQ(Random(0), 0);
}
