#pragma once
// The particle systems' own small generator, so that effects never draw from the game's
// random sequence (whose draws behaviours rely on) and stay reproducible run to run.
#include <cstdint>

#include "platform/math/Types.h"

namespace ragbox {

class ParticleRandom {
public:
    explicit ParticleRandom(uint32_t seed = 1) : state_(seed ? seed : 0x9e3779b9u) {}

    /// Uniform in [0, 1).
    float next();
    float range(float lo, float hi) { return lo + (hi - lo) * next(); }
    /// A uniformly distributed unit vector.
    Vector3 onUnitSphere();
    /// A uniformly distributed point in the unit disc (z = 0).
    Vector3 insideUnitDisc();

private:
    uint32_t state_;
};

}  // namespace ragbox
