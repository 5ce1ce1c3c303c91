#pragma once
// Drags a rigid body with the pointer: a left press over a body picks it, and each physics
// tick sets its velocity so that it closes on the point under the pointer (at the pick's depth,
// keeping the offset of the grab). Driven by velocity, the body hovers against gravity and its
// mass does not matter; on release it keeps the velocity of the last tick. Sits on the camera
// it picks through and reads the pointer itself, not the virtual buttons.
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

    /// Picks the body under the pointer and records the pick fields; none if there is none.
    Rigidbody* GetRigidbodyFromMouseClick();

    void onStart() override;
    void onFrame() override;
    void onPhysicsTick() override;
    static void describe(TypeBuilder<MouseForce>& t);

private:
    Vector3 pointerAtPickDepth(const Camera& camera) const;
};

}  // namespace ragbox
