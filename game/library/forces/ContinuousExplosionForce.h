#pragma once
// Pushes the rigid bodies around the object away from it in every physics tick, like a
// steady blast of wind from a point; the start step does nothing.
// A scene author sets `force`, `radius`, `upwardsModifier` and `forceMode`; the centre is
// the object's own world position.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/physics/ForceMode.h"

namespace ragbox {

class ContinuousExplosionForce : public Behaviour {
public:
    /// Strength at the centre, falling linearly to zero at `radius`.
    float force = 100;
    /// Radius of the explosion sphere in scene units.
    float radius = 5;
    /// How far below the centre the push direction is taken from (lifts bodies).
    float upwardsModifier = 0;
    /// How the force acts on each body.
    ForceMode forceMode = ForceMode::Force;

    void onPhysicsTick() override;
    static void describe(TypeBuilder<ContinuousExplosionForce>& t);
};

}  // namespace ragbox
