/*
 * Repeats a blast in every physics tick from wherever the object is at that moment. The
 * ExplosionBlast is rebuilt each time, so field changes take effect on the next tick.
 */
#include "game/library/forces/ContinuousExplosionForce.h"

#include "game/library/forces/ExplosionBlast.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void ContinuousExplosionForce::onPhysicsTick() {
    // The braces fill the members in their declared order, which must match. The final false skips
    // the sight test, so walls give no shelter.
    ExplosionBlast{force, radius, upwardsModifier, forceMode}.explode(
        engine(), transform().position(), false);
}

void ContinuousExplosionForce::describe(TypeBuilder<ContinuousExplosionForce>& t) {
    t.field("force", &ContinuousExplosionForce::force)
        .field("radius", &ContinuousExplosionForce::radius)
        .field("upwardsModifier", &ContinuousExplosionForce::upwardsModifier)
        .field("forceMode", &ContinuousExplosionForce::forceMode);
}

}  // namespace ragbox
