#pragma once
// Sits on an explosion template beside its ParticleSizeMultiplier: one frame after the spawn
// it hurts every body part within 10 × multiplier units, in inverse proportion to the
// distance, and throws every rigid body in that radius with one explosion impulse each.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Collider;
class Rigidbody;

class ExplosionPhysicsForce : public Behaviour {
public:
    /// Impulse strength before the multiplier.
    float explosionForce = 4;
    /// Damage at unit distance.
    float Damage = 0;

    void onStart() override;
    static void describe(TypeBuilder<ExplosionPhysicsForce>& t);

private:
    Routine blast();
    float multiplier() const;
    void hurt(Collider& collider) const;
    void push(const std::vector<Ref<Rigidbody>>& bodies, float m) const;
};

}  // namespace ragbox
