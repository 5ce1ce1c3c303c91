/*
 * Fires one animator trigger when a collider enters the volume and another when one leaves. The
 * start step settles which animator receives them, and both events then go through fire.
 */
#include "game/library/rendering/TriggerAnimationOnTrigger.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void TriggerAnimationOnTrigger::onStart() {
    // An animator assigned beforehand wins, so it may sit on another object; the own component is
    // only the fallback.
    if (animator.get()) return;
    animator = Ref<Animator>(gameObject().getComponent<Animator>());
    if (!animator.get()) log().error(kNoAnimatorLine, gameObject().path());
}

void TriggerAnimationOnTrigger::onTriggerEntered(Collider&) {
    fire(onVolumeEnterParameterName);
}

void TriggerAnimationOnTrigger::onTriggerExited(Collider&) {
    fire(onVolumeExitParameterName);
}

void TriggerAnimationOnTrigger::fire(const std::optional<std::string>& parameter) {
    // A missing animator was reported once at the start step; it is not repeated per visit.
    Animator* target = animator.get();
    // Each name is optional, so a volume can react to entering alone or leaving alone.
    if (parameter && target) target->setTrigger(*parameter);
}

void TriggerAnimationOnTrigger::describe(TypeBuilder<TriggerAnimationOnTrigger>& t) {
    t.field("animator", &TriggerAnimationOnTrigger::animator)
        .field("onVolumeEnterParameterName", &TriggerAnimationOnTrigger::onVolumeEnterParameterName)
        .field("onVolumeExitParameterName", &TriggerAnimationOnTrigger::onVolumeExitParameterName);
}

}  // namespace ragbox
