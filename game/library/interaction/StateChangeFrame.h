#pragma once
// The interactables are entered by "InteractEvent", which the interaction ray sends on a
// press of its button, and left by a press of their own escape button; both are "Fire1" by
// default. Within one frame the ray and the interactable tick in either order, so one press
// would enter and leave at once (or leave and enter again). Remembering the input frame of
// the last change lets each press change the state once, whichever ticks first.
#include <climits>

#include "platform/input/Input.h"

namespace ragbox {

class StateChangeFrame {
public:
    void mark(const Input& input) { frame_ = input.frameIndex(); }
    bool changedThisFrame(const Input& input) const { return frame_ == input.frameIndex(); }

private:
    int frame_ = INT_MIN;
};

}  // namespace ragbox
