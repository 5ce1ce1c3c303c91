#pragma once
// Pushes the rigid bodies around the object away from it once, at the start step, sparing
// those out of its sight: a collider is pushed only when a ray from the centre towards its
// object's position (default ray layers) meets that collider first. A body behind a wall,
// or one whose position lies inside another collider, is untouched.
// A scene author sets `force`, `radius`, `upwardsModifier` and `forceMode`; the centre is
// the object's own world position.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/physics/ForceMode.h"

namespace ragbox {

class AddBlockableExplosionForceOnStart : public Behaviour {
public:
    /// Strength at the centre, falling linearly to zero at `radius`.
    float force = 100;
    /// Radius of the explosion sphere in scene units.
    float radius = 5;
    /// How far below the centre the push direction is taken from (lifts bodies).
    float upwardsModifier = 0;
    /// How the force acts on each body.
    ForceMode forceMode = ForceMode::Force;

    void onStart() override;
    static void describe(TypeBuilder<AddBlockableExplosionForceOnStart>& t);
};

}  // namespace ragbox
