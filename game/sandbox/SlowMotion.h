#pragma once
// The player's slow-motion key: Z halves the time scale for 10 stamina, the indicator drains
// stamina every frame while it is shown, and slow motion ends when stamina runs out.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class FirstPersonController;

class SlowMotion : public Behaviour {
public:
    /// Game seconds spent at time scale 0.05.
    float currentAmount = 0;
    /// Limit of currentAmount, in seconds.
    float maxAmount = 5;
    /// The on-screen slow-motion indicator; shown while slow motion is on. Scene-set.
    Ref<GameObject> SlowMoSprite;
    /// The player's controller whose Stamina pays for slow motion. Scene-set.
    Ref<FirstPersonController> Char;

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<SlowMotion>& t);

private:
    void drainWhileShown(FirstPersonController& player);
    void toggleOnKey(FirstPersonController& player);
    void endWhenExhausted(FirstPersonController& player);
    void meterDeepSlowdown();
    void begin(FirstPersonController& player);
    void end(FirstPersonController& player);
    GameObject& sprite() const { return require(SlowMoSprite, "SlowMoSprite"); }
};

}  // namespace ragbox
