#pragma once
// Keeps the object under the pointer: every frame it is placed at the main camera's world
// point of the pointer at depth `actualDistance` in front of the camera.
//
// The depth is fixed once: `distance`, or with `useInitalCameraDistance` the object's own
// depth in front of the main camera (along the camera's forward axis) when it starts. With
// no main camera the tick stops (the engine logs it); a depth that needs the camera is then
// measured in the first frame that has one.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Camera;

class FollowMouse : public Behaviour {
public:
    /// Depth in front of the camera when `useInitalCameraDistance` is off.
    float distance = 1;
    /// Keep the depth the object had in front of the camera at start instead.
    bool useInitalCameraDistance = false;
    /// The depth in use (computed at start).
    float actualDistance = 0;

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<FollowMouse>& t);

private:
    void measureDistance(const Camera& camera);
    bool measured_ = false;
};

}  // namespace ragbox
