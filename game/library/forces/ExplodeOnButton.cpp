/*
 * Sets off a blast at the object's current position in each frame in which the button goes down.
 * There is no sight test, so bodies behind walls are pushed too.
 */
#include "game/library/forces/ExplodeOnButton.h"

#include "game/library/forces/ExplosionBlast.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"

namespace ragbox {

void ExplodeOnButton::onFrame() {
    // Holding the button does not repeat the blast, since only the frame of the press passes.
    if (!input().getButtonDown(buttonName)) return;
    ExplosionBlast{force, radius, upwardsModifier, forceMode}.explode(
        engine(), transform().position(), false);
}

void ExplodeOnButton::describe(TypeBuilder<ExplodeOnButton>& t) {
    t.field("force", &ExplodeOnButton::force)
        .field("radius", &ExplodeOnButton::radius)
        .field("upwardsModifier", &ExplodeOnButton::upwardsModifier)
        .field("forceMode", &ExplodeOnButton::forceMode)
        .field("buttonName", &ExplodeOnButton::buttonName);
}

}  // namespace ragbox
