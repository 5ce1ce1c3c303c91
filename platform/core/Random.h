#pragma once
// The one seedable random generator. Integer ranges exclude the upper bound, float ranges
// include both bounds. The generator (xoshiro128**) and every mapping are our own, so a seed
// gives the same numbers on every platform and standard library.
#include <cstdint>

#include "platform/math/Types.h"

namespace ragbox {

class Random {
public:
    explicit Random(uint64_t seed = 0) { setSeed(seed); }

    void setSeed(uint64_t seed);
    /// Integer in [lo, hi); returns lo when hi <= lo.
    int range(int lo, int hi);
    /// Float in [lo, hi] (either order).
    float range(float lo, float hi);
    /// Float in [0, 1].
    float value();
    /// Uniformly distributed rotation.
    Quaternion rotationUniform();
    /// Point on the unit sphere.
    Vector3 onUnitSphere();
    /// Point inside (or on) the unit ball.
    Vector3 insideUnitSphere();
    /// Point inside (or on) the unit disc.
    Vector2 insideUnitCircle();

    uint32_t nextU32();

private:
    uint32_t state_[4];
};

}  // namespace ragbox
