/*
 * Spends air while trigger callbacks arrive and refills it on frames without them, with
 * isUnderwater linking the two. It relies on onPhysicsTick running before the onTriggerStay calls
 * of the same step: the tick clears the flag, the first callback sets it and breathes, and later
 * ones return early.
 */
#include "game/library/interaction/PlayerOxygen.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Slider.h"

namespace ragbox {

void PlayerOxygen::onStart() {
    currentOxygen = oxygenAmount;
}

void PlayerOxygen::onPhysicsTick() {
    isUnderwater = false;
}

void PlayerOxygen::onTriggerStay(Collider&) {
    if (isUnderwater) return;  // already counted in this step
    isUnderwater = true;
    breatheUnderwater();
}

void PlayerOxygen::breatheUnderwater() {
    currentOxygen -= time().deltaTime();
    showOnBar();
    if (currentOxygen > 0) return;
    // Back to exactly 0, so a later refill does not first have to make up a deficit.
    currentOxygen = 0;
    OnNoOxygen.raise();
}

void PlayerOxygen::onFrame() {
    if (isUnderwater) return;
    log().info("Not in water!");
    currentOxygen = std::min(oxygenAmount, currentOxygen + time().deltaTime());
    showOnBar();
}

void PlayerOxygen::showOnBar() {
    if (Slider* bar = oxygenBar.get()) bar->setValue(currentOxygen / oxygenAmount);
}

void PlayerOxygen::describe(TypeBuilder<PlayerOxygen>& t) {
    t.field("oxygenBar", &PlayerOxygen::oxygenBar)
        .field("oxygenAmount", &PlayerOxygen::oxygenAmount)
        .field("currentOxygen", &PlayerOxygen::currentOxygen)
        .field("isUnderwater", &PlayerOxygen::isUnderwater);
}

}  // namespace ragbox
