#pragma once
// A flash of light: the Light on the same object starts at its own intensity and fades
// linearly to dark over `duration` seconds of game time, then is switched off. Explosions and
// muzzle flashes carry one so that their surroundings light up for a moment.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

class Light;

class LightFlash : public Behaviour {
public:
    /// Seconds of game time from full intensity to dark.
    float duration = 0.3f;

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<LightFlash>& t);

private:
    Light* light() const;
    float startIntensity_ = 0;
    float elapsed_ = 0;
};

}  // namespace ragbox
