/*
 * Registers Animator as a Component under the name "Animator".
 */
#include "platform/animation/AnimationTypes.h"

#include "platform/animation/Animator.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void registerAnimationTypes() {
    registerType<Animator, Component>("Animator");
}

}  // namespace ragbox
