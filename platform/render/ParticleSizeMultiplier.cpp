/*
 * Multiplies into the factors that particle systems apply at birth, so several multipliers over
 * one system compound and particles already alive keep their size and speed.
 */
#include "platform/render/ParticleSizeMultiplier.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/ParticleSystem.h"

namespace ragbox {

void ParticleSizeMultiplier::describe(TypeBuilder<ParticleSizeMultiplier>& t) {
    t.field("multiplier", &ParticleSizeMultiplier::multiplier);
}

void ParticleSizeMultiplier::onStart() {
    for (ParticleSystem* system : gameObject().getComponentsInChildren<ParticleSystem>(true)) {
        system->sizeMultiplier *= multiplier;
        system->speedMultiplier *= multiplier;
    }
}

}  // namespace ragbox
