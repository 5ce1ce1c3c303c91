#pragma once
// Fades the particles of its own particle system the farther they drift from the emitter's
// local z axis: alpha = 1 - clamp01(r^2 x `distanceFalloffMultiplier`), where r is the
// distance from that axis (the local z component is ignored). With the default multiplier a
// particle on the axis is opaque and one a unit away is gone. Red, green and blue of each
// particle's start colour are kept.
//
// Particle positions are taken in world space. A system that simulates in its own space
// stores them relative to the emitter, so they are first carried into the world; reading
// them as world positions would measure from the world origin and fade every particle of an
// emitter placed away from it.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/Particle.h"

namespace ragbox {

class ParticleSystem;

class FadeParticlesBasedOnXYDistanceToTransform : public Behaviour {
public:
    /// Alpha lost per square scene unit off the axis.
    float distanceFalloffMultiplier = 1;

    void onFrame() override;
    static void describe(TypeBuilder<FadeParticlesBasedOnXYDistanceToTransform>& t);

    /// Alpha of a particle at `worldPosition`, for the emitter's current pose.
    float alphaAt(const Vector3& worldPosition) const;

private:
    Vector3 worldPositionOf(const ParticleSystem& system, const Particle& particle) const;

    std::vector<Particle> particles_;  // reused every frame
};

}  // namespace ragbox
