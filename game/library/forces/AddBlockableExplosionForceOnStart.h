#pragma once
// Pushes the rigid bodies around the object away from it once, at the start step, sparing
// those out of its sight: a collider is pushed only when a ray from the centre towards its
// object's position (default ray layers) meets that collider first. A body behind a wall,
// or one whose position lies inside another collider, is untouched.
// A scene author sets `force`, `radius`, `upwardsModifier` and `forceMode`; the centre is
// the object's own world position. The fields are those of AddExplosionForceOnStart; it is
// registered as a type of its own.
#include "game/library/forces/AddExplosionForceOnStart.h"

namespace ragbox {

class AddBlockableExplosionForceOnStart : public AddExplosionForceOnStart {
public:
    static void describe(TypeBuilder<AddBlockableExplosionForceOnStart>& t);

protected:
    bool blockable() const override { return true; }
};

}  // namespace ragbox
