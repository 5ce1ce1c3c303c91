/*
 * Fades the Light on the same object: onStart() records its intensity, and onFrame() scales that
 * by the share of `duration` left.
 */
#include "platform/effects/LightFlash.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Light.h"

namespace ragbox {

Light* LightFlash::light() const {
    return gameObject().getComponent<Light>();
}

void LightFlash::onStart() {
    if (Light* flash = light()) startIntensity_ = flash->intensity;
}

void LightFlash::onFrame() {
    Light* flash = light();
    if (!flash || !flash->enabled()) return;
    elapsed_ += time().deltaTime();
    // With duration 0.3 and 0.1 elapsed, two thirds are left; a duration of 0 goes dark at once.
    float left = duration > 0 ? 1 - elapsed_ / duration : 0;
    flash->intensity = startIntensity_ * std::max(left, 0.0f);
    if (left <= 0) flash->setEnabled(false);
}

void LightFlash::describe(TypeBuilder<LightFlash>& t) {
    t.field("duration", &LightFlash::duration);
}

}  // namespace ragbox
