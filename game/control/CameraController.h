#pragma once
// Third-person camera: follows the object tagged "Player" from an offset, orbits it with Q and
// E, freezes in place with F, and always looks at it.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class CameraController : public Behaviour {
public:
    /// The object tagged "Player", found at the start step.
    Ref<GameObject> cameraTarget;
    /// Orbit speed in degrees per frame while Q or E is held. Scene-set.
    float rotateSpeed = 0;
    /// Orbit input of the frame: -1, 0 or 1.
    float rotate = 0;
    /// Start offset behind and above the target. Scene-set.
    float offsetDistance = 0;
    float offsetHeight = 0;
    /// Catch-up rate of the camera position, per second. Scene-set.
    float smoothing = 0;
    /// Added to the target's position; taken at start as an absolute point.
    Vector3 offset{0, 0, 0};
    /// Off freezes the camera where it is (it still looks at the target).
    bool following = true;
    /// Camera position at the end of the last frame.
    Vector3 lastPosition{0, 0, 0};

    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;
    static void describe(TypeBuilder<CameraController>& t);

private:
    void readKeys();
    void follow(const Vector3& target);
};

}  // namespace ragbox
