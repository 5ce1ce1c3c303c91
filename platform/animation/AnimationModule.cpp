/*
 * Keeps a list of animator pointers in which each animator stores its own index, so removal needs
 * no search. Removal during a pass only empties the slot, and the list is closed up once the pass
 * ends.
 */
#include "platform/animation/AnimationModule.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"

namespace ragbox {

AnimationModule::AnimationModule(Engine& engine)
    : controllers_(engine.assetRoot() + "/animations") {}

size_t AnimationModule::animatorCount() const {
    return size_t(
        std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

void AnimationModule::animate(float deltaSeconds) {
    // The loop goes by index and rereads the size, because an add during the pass can reallocate
    // the vector.
    animating_ = true;
    // Animators enabled by an event during the pass join at the end and play this frame too.
    for (size_t i = 0; i < animators_.size(); ++i) {
        if (Animator* animator = animators_[i]) animator->animate(deltaSeconds);
    }
    animating_ = false;
    compact();
}

void AnimationModule::add(Animator& animator) {
    // A slot of -1 means not listed, so adding twice has no effect.
    if (animator.moduleSlot_ >= 0) return;
    animator.moduleSlot_ = int(animators_.size());
    animators_.push_back(&animator);
}

void AnimationModule::remove(Animator& animator) {
    if (animator.moduleSlot_ < 0) return;
    animators_[size_t(animator.moduleSlot_)] = nullptr;
    animator.moduleSlot_ = -1;
    holes_ = true;
    if (!animating_) compact();
}

void AnimationModule::compact() {
    if (!holes_) return;
    std::erase(animators_, nullptr);
    // Erasing shifts later entries, so stale indices would make the next removal clear the wrong
    // animator.
    for (size_t i = 0; i < animators_.size(); ++i) animators_[i]->moduleSlot_ = int(i);
    holes_ = false;
}

}  // namespace ragbox
