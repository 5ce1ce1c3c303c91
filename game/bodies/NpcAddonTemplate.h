#pragma once
// Four fill bars of one human's vitals: health, pain and blood of its Character and the
// stamina of the player's movement controller, refreshed every frame tick.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Character;
class PlayerMovement;
class Image;

class NpcAddonTemplate : public Behaviour {
public:
    /// The human whose health, pain and blood are shown; required.
    Ref<Character> Host;
    /// The controller whose stamina is shown; required.
    Ref<PlayerMovement> Fps;
    /// Filled images; each is required.
    Ref<Image> HealthBar, StaminaBar, PainBar, BloodBar;
    /// Pain shown as a full bar.
    float PainMax = 250;

    void onFrame() override;
    static void describe(TypeBuilder<NpcAddonTemplate>& t);
};

}  // namespace ragbox
