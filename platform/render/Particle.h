#pragma once
// One live particle as behaviours read and write it through ParticleSystem::getParticles
// and setParticles. Positions and velocities are in the system's simulation space.
#include <cstdint>

#include "platform/render/Color32.h"

namespace ragbox {

struct Particle {
    Vector3 position{0};
    Vector3 velocity{0};
    /// The colour it was born with; alpha fades further by the system's endAlpha.
    Color32 startColor{};
    /// Diameter in world units at birth.
    float startSize = 1;
    /// Degrees about the view axis.
    float rotation = 0;
    /// Seconds left; a particle whose lifetime runs out is removed.
    float remainingLifetime = 1;
    float startLifetime = 1;

    /// 0 at birth, 1 at death.
    float age01() const {
        return startLifetime > 0 ? 1.0f - remainingLifetime / startLifetime : 1.0f;
    }
};

}  // namespace ragbox
