/*
 * Sets off one blast at the object's position in the start step, built from the field values at
 * that moment.
 */
#include "game/library/forces/AddExplosionForceOnStart.h"

#include "game/library/forces/ExplosionBlast.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void AddExplosionForceOnStart::onStart() {
    // blockable() is virtual, so a derived type turns on the sight test without overriding
    // onStart().
    ExplosionBlast{force, radius, upwardsModifier, forceMode}.explode(
        engine(), transform().position(), blockable());
}

void AddExplosionForceOnStart::describe(TypeBuilder<AddExplosionForceOnStart>& t) {
    describeBlast(t);
}

}  // namespace ragbox
