#pragma once
// One state of an animator controller: the clip it plays and the ways out of it.
#include <string>
#include <vector>

#include "platform/animation/AnimatorTransition.h"

namespace ragbox {

struct AnimatorState {
    std::string name;
    int clip = 0;                                 ///< Index into the controller's clips.
    float speed = 1;                              ///< Multiplies the animator's playback speed.
    std::vector<AnimatorTransition> transitions;  ///< Checked in order; the first open one wins.
};

}  // namespace ragbox
