/*
 * Each frame tick reads the system's particles into a reused list, gives each a new alpha from its
 * place relative to this transform, and writes the whole list back.
 */
#include "game/library/rendering/FadeParticlesBasedOnXYDistanceToTransform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Rotation.h"
#include "platform/render/ParticleSystem.h"

namespace ragbox {

void FadeParticlesBasedOnXYDistanceToTransform::onFrame() {
    ParticleSystem* system = gameObject().getComponent<ParticleSystem>();
    if (!system) return;
    system->getParticles(particles_);
    for (Particle& particle : particles_) {
        const float alpha = alphaAt(worldPositionOf(*system, particle));
        // Only the converted alpha is taken from the temporary colour; its zero red, green and
        // blue are dropped.
        particle.startColor.a = toColor32(Color{0, 0, 0, alpha}).a;
    }
    // The loop changed the copies in particles_, so without this call the system would never see
    // the new alphas.
    system->setParticles(particles_);
}

float FadeParticlesBasedOnXYDistanceToTransform::alphaAt(const Vector3& worldPosition) const {
    // Undoes the emitter's position and rotation but not its scale, so the distance stays in world
    // units.
    const Vector3 local =
        rotation::inverse(transform().rotation()) * (worldPosition - transform().position());
    // The multiplier acts on the square, so no root is needed: at 0.25, a particle 1 unit off the
    // axis gets alpha 0.75 and one 2 units off gets 0.
    const float squaredDistance = local.x * local.x + local.y * local.y;
    return 1.0f - std::min(1.0f, std::max(0.0f, squaredDistance * distanceFalloffMultiplier));
}

Vector3 FadeParticlesBasedOnXYDistanceToTransform::worldPositionOf(const ParticleSystem& system,
                                                                   const Particle& particle) const {
    if (system.simulationSpace == SimulationSpace::World) return particle.position;
    return system.transform().transformPoint(particle.position);
}

void FadeParticlesBasedOnXYDistanceToTransform::describe(
    TypeBuilder<FadeParticlesBasedOnXYDistanceToTransform>& t) {
    t.field("distanceFalloffMultiplier",
            &FadeParticlesBasedOnXYDistanceToTransform::distanceFalloffMultiplier);
}

}  // namespace ragbox
