#pragma once
// The player's movement controller. For now it carries only the members that the body
// behaviours read and write; movement is added on top of them under the same names.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

class FirstPersonController : public Behaviour {
public:
    /// The stamina pool; nominally 100 when full and deliberately not clamped.
    float Stamina = 100;
    /// The player stands on concrete; selects the footstep sounds.
    bool OnConcrete = false;

    static void describe(TypeBuilder<FirstPersonController>& t);
};

}  // namespace ragbox
