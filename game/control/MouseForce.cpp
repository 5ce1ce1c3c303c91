/*
 * Turns the left button into a pick and a drag. The press casts a ray and records the body, its
 * depth and its starting points; each physics tick steers the body from those records, and the
 * release drops it. The button is handled by whichever comes first in a frame, onFrame or
 * dragging(), and a stored frame number keeps it to one run. The static queries serve callers that
 * know only the camera.
 */
#include "game/control/MouseForce.h"

#include <glm/geometric.hpp>

#include "game/control/PointerPick.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Ray.h"

namespace ragbox {

namespace {
constexpr int kLeftButton = 0;
}

void MouseForce::onStart() {
    targetCamera = gameObject().getComponent<Camera>();
}

void MouseForce::onFrame() {
    if (!targetCamera) return;
    followButton();
}

void MouseForce::followButton() {
    // A second run in the same frame would see the same press again and repeat the pick. The
    // stored number starts at -1 so that a frame 0 is handled too.
    if (followedFrame_ == time().frameCount()) return;
    followedFrame_ = time().frameCount();
    if (input().getMouseButtonDown(kLeftButton)) {
        selectedRigidbody = GetRigidbodyFromMouseClick();
        pressPicked_ = selectedRigidbody != nullptr;
    }
    // Comes after the press, so a click that begins and ends within one frame leaves nothing held.
    if (input().getMouseButtonUp(kLeftButton)) {
        if (selectedRigidbody) selectedRigidbody = nullptr;
        pressPicked_ = false;
    }
}

bool MouseForce::dragging() {
    if (!targetCamera) return false;
    followButton();
    return pressPicked_;
}

bool MouseForce::draggingThrough(const Camera* camera) {
    if (!camera) return false;
    auto* drag = camera->gameObject().getComponent<MouseForce>();
    return drag && drag->isActiveAndEnabled() && drag->dragging();
}

bool MouseForce::turningThrough(const GameObject& cameraObject) {
    auto* drag = cameraObject.getComponent<MouseForce>();
    return drag && drag->isActiveAndEnabled() && drag->turningHeldBody && drag->selectedRigidbody;
}

Rigidbody* MouseForce::GetRigidbodyFromMouseClick() {
    const Camera& camera = require(targetCamera, "targetCamera");
    Ray ray = camera.screenPointToRay(input().mousePosition());
    RaycastHit hit;
    if (!PointerPick::cast(engine(), ray, hit)) return nullptr;
    // Only a body on the struck collider's own object counts, not one on a parent.
    GameObject& struck = hit.collider->gameObject();
    auto* body = struck.getComponent<Rigidbody>();
    if (!body || body->isKinematic()) return nullptr;
    // Must be set before the next line, because pointerAtPickDepth reads it. The pick fields are
    // written only once a body is accepted, so a press that misses leaves the old values.
    selectionDistance = glm::distance(ray.origin, hit.point);
    originalScreenTargetPosition = pointerAtPickDepth(camera);
    originalRigidbodyPos = struck.transform().position();
    return body;
}

void MouseForce::onPhysicsTick() {
    Rigidbody* body = selectedRigidbody.get();
    const Camera* camera = targetCamera.get();
    if (!body || !camera) return;
    // While pointer and camera have not moved since the pick the offset is zero, so grabbing a
    // body does not make it jump.
    Vector3 target =
        originalRigidbodyPos + (pointerAtPickDepth(*camera) - originalScreenTargetPosition);
    // A gap of 0.1 with the default gain and a 0.02 s step gives a speed of 1, which covers 0.02,
    // a fifth of the gap, in that step.
    body->setVelocity((target - body->position()) * forceAmount * time().fixedDeltaTime());
}

Vector3 MouseForce::pointerAtPickDepth(const Camera& camera) const {
    Vector3 pointer = input().mousePosition();
    return camera.screenToWorldPoint(Vector3(pointer.x, pointer.y, selectionDistance));
}

void MouseForce::describe(TypeBuilder<MouseForce>& t) {
    t.field("forceAmount", &MouseForce::forceAmount)
        .field("selectedRigidbody", &MouseForce::selectedRigidbody)
        .field("targetCamera", &MouseForce::targetCamera)
        .field("originalScreenTargetPosition", &MouseForce::originalScreenTargetPosition)
        .field("originalRigidbodyPos", &MouseForce::originalRigidbodyPos)
        .field("selectionDistance", &MouseForce::selectionDistance);
}

}  // namespace ragbox
