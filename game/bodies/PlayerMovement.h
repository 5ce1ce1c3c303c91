#pragma once
// What the bodies know of the player's movement controller: the stamina that hurt bodies
// drain and the vitals bars show, and the ground it walks on. The controller belongs to the
// control family, above the bodies, so the bodies hold it through this base.
#include "platform/core/Behaviour.h"

namespace ragbox {

class PlayerMovement : public Behaviour {
public:
    /// Nominally 100 when full and deliberately not clamped.
    virtual float stamina() const = 0;
    virtual void setStamina(float stamina) = 0;
    /// Whether the player stands on concrete (which selects the footstep sounds).
    virtual void setOnConcrete(bool onConcrete) = 0;
};

}  // namespace ragbox
