#pragma once
// Drags a rigid body with the pointer: a left press over a body picks it, and each physics
// tick sets its velocity so that it closes on the point under the pointer (at the pick's depth,
// keeping the offset of the grab). Driven by velocity, the body hovers against gravity and its
// mass does not matter; on release it keeps the velocity of the last tick. Sits on the camera
// it picks through and reads the pointer itself, not the virtual buttons.
//
// Only a loose (simulated) body is picked: a kinematic one, such as a standing human's limb or
// a crate still fixed in place, ignores velocity, so a press on it is left to the weapon in
// hand. Blood is looked through (PointerPick). The press that picks a body belongs to the
// drag until the button is let go: the weapon that shares the button holds its fire for as
// long (dragging()), whichever of the two ticks first in the frame.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Camera;
class Rigidbody;

class MouseForce : public Behaviour {
public:
    /// Gain per second per second: velocity = gap × forceAmount × physics step.
    float forceAmount = 500;
    /// The body being dragged, or none.
    Ref<Rigidbody> selectedRigidbody;
    /// Camera of the pointer ray and the depth conversion; the one on this object at start.
    Ref<Camera> targetCamera;
    /// The pointer's world point at the pick, at the pick depth.
    Vector3 originalScreenTargetPosition{0};
    /// World position of the picked collider's object at the pick.
    Vector3 originalRigidbodyPos{0};
    /// Camera-to-hit distance at the pick, used as the pointer's depth while dragging.
    float selectionDistance = 0;
    /// Set while a tool turns the held body with the pointer's motion, which then does not
    /// also turn the view (MouseLook reads it through turningThrough).
    bool turningHeldBody = false;

    /// Picks the body under the pointer and records the pick fields; none if there is none.
    Rigidbody* GetRigidbodyFromMouseClick();
    /// Whether the left button is held on a press that picked a body (also after that body
    /// was destroyed, until the release). Takes this frame's press first if it is still due.
    bool dragging();
    /// dragging() of the MouseForce on `camera`'s object; false without one or while disabled.
    static bool draggingThrough(const Camera* camera);
    /// Whether the MouseForce on `cameraObject`'s object is turning its held body.
    static bool turningThrough(const GameObject& cameraObject);

    void onStart() override;
    void onFrame() override;
    void onPhysicsTick() override;
    static void describe(TypeBuilder<MouseForce>& t);

private:
    /// Handles the left button's press and release once per frame, on the first call.
    void followButton();
    Vector3 pointerAtPickDepth(const Camera& camera) const;

    int followedFrame_ = -1;
    bool pressPicked_ = false;
};

}  // namespace ragbox
