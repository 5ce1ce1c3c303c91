#pragma once

namespace ragbox {

/// Registers the animation layer's components (Animator). Call registerCoreTypes() first;
/// safe to call more than once.
void registerAnimationTypes();

}  // namespace ragbox
