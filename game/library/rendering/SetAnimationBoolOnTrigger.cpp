/*
 * Turns enter and exit events of the trigger volume into true and false writes of one named bool
 * on the target animator, which may belong to another object.
 */
#include "game/library/rendering/SetAnimationBoolOnTrigger.h"

#include "platform/core/TypeBuilder.h"

namespace ragbox {

void SetAnimationBoolOnTrigger::onTriggerEntered(Collider&) {
    require(target, "target").setBool(animationBoolName, true);
}

void SetAnimationBoolOnTrigger::onTriggerExited(Collider&) {
    require(target, "target").setBool(animationBoolName, false);
}

void SetAnimationBoolOnTrigger::describe(TypeBuilder<SetAnimationBoolOnTrigger>& t) {
    t.field("animationBoolName", &SetAnimationBoolOnTrigger::animationBoolName)
        .field("target", &SetAnimationBoolOnTrigger::target);
}

}  // namespace ragbox
