#pragma once
// An interactable that looks through another camera. "InteractEvent" enables `newCamera` and
// disables the camera of the object tagged "MainCamera"; a press of `escapeKey` switches
// back. The camera switched off is remembered and is the one switched on again, since the
// main camera cannot be found by its tag's camera lookup while it is disabled. Without a
// main camera only `newCamera` is switched.
//
// The press that switches over never switches back in the same frame (and the reverse):
// see StateChangeFrame.
#include <string>

#include "game/library/interaction/StateChangeFrame.h"
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Camera;

class SwitchCamera : public Behaviour {
public:
    /// The camera to look through (required).
    Ref<Camera> newCamera;
    /// Virtual button that switches back.
    std::string escapeKey = "Fire1";
    /// newCamera is in use (internal state).
    bool activeNow = false;

    void onFrame() override;
    void InteractEvent();

    static void describe(TypeBuilder<SwitchCamera>& t);

private:
    Ref<Camera> mainCamera_;
    StateChangeFrame changed_;
};

}  // namespace ragbox
