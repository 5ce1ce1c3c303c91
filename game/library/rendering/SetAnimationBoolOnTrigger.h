#pragma once
// Holds an animator bool true while something is inside its trigger volume (a door that
// opens as you approach). Any collider counts. Colliders are not counted: with several
// inside, the first one to leave clears the bool.
#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class SetAnimationBoolOnTrigger : public Behaviour {
public:
    /// The bool parameter set on `target`.
    std::string animationBoolName;
    Ref<Animator> target;

    void onTriggerEntered(Collider& other) override;
    void onTriggerExited(Collider& other) override;
    static void describe(TypeBuilder<SetAnimationBoolOnTrigger>& t);
};

}  // namespace ragbox
