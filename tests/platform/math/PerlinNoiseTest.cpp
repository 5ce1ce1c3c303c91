#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/PerlinNoise.h"

namespace ragbox {
namespace {

TEST(MathPerlinNoise, LatticePointsReadOneHalf) {
    for (float x : {-1000.0f, -3.0f, 0.0f, 7.0f, 255.0f}) {
        for (float y : {-2.0f, 0.0f, 41.0f})
            EXPECT_FLOAT_EQ(noise::perlin(x, y), 0.5f) << x << "," << y;
    }
}

TEST(MathPerlinNoise, StaysInUnitRangeAndVariesAcrossTheRange) {
    float lowest = 1, highest = 0;
    for (int i = 0; i < 4000; ++i) {
        float v = noise::perlin(i * 0.137f - 300, i * 0.0713f + 12.5f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LE(highest, 1.0f);
    // Real noise, not a constant: it spreads well either side of its midpoint.
    EXPECT_LT(lowest, 0.3f);
    EXPECT_GT(highest, 0.7f);
}

TEST(MathPerlinNoise, SmallStepsGiveSmallChangesAcrossCellBorders) {
    // Walk across many cell borders (negative ones too) in steps of 0.001: the steepest
    // gradient of the noise bounds every change.
    float previous = noise::perlin(-5.0f, 0.3f);
    for (int i = 1; i <= 10000; ++i) {
        float v = noise::perlin(-5.0f + i * 0.001f, 0.3f);
        ASSERT_LT(std::fabs(v - previous), 0.005f) << "at step " << i;
        previous = v;
    }
}

TEST(MathPerlinNoise, RepeatsEvery256Units) {
    // Offsets exactly representable at both magnitudes, so only the lattice differs.
    EXPECT_FLOAT_EQ(noise::perlin(3.375f, -7.625f), noise::perlin(3.375f + 256, -7.625f));
    EXPECT_FLOAT_EQ(noise::perlin(3.375f, -7.625f), noise::perlin(3.375f, -7.625f - 256));
    EXPECT_NE(noise::perlin(3.375f, -7.625f), noise::perlin(3.375f + 1, -7.625f));
}

}  // namespace
}  // namespace ragbox
