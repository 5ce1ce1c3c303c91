/*
 * Runs click picking, stepping and turning in one frame tick, all sharing targetPosition. A
 * successful pick also stores a timed line, which the gizmo pass reads later.
 */
#include "game/library/movement/MoveToClickLocation.h"

#include "game/library/movement/MovementRequire.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Gizmos.h"
#include "platform/render/Ray.h"

namespace ragbox {

void MoveToClickLocation::onFrame() {
    // Picking comes first, so a new destination already steers this frame's step.
    if (input().getMouseButtonDown(0)) pickDestination();
    Transform& own = transform();
    float dt = time().deltaTime();
    // Taken before the step, so the object still turns in the frame in which it arrives.
    Vector3 offset = targetPosition - own.position();
    own.setPosition(vec::moveTowards(own.position(), targetPosition, movementSpeed * dt));
    // A zero offset has no direction to look along, so the rotation is left as it is.
    if (glm::dot(offset, offset) == 0) return;
    Quaternion facing = rotation::lookRotation(offset, axis::up);
    own.setRotation(rotation::rotateTowards(own.rotation(), facing, rotationSpeed * dt));
}

void MoveToClickLocation::pickDestination() {
    Camera& camera = movement::requireMainCamera(engine());
    Ray ray = camera.screenPointToRay(input().mousePosition());
    RaycastHit hit;
    if (Physics::raycast(engine(), ray.origin, ray.direction, hit, Physics::kInfinity,
                         movementLayer)) {
        // Must precede the assignment below, because the line ends at the old destination.
        holdLine(transform().position(), targetPosition);
        targetPosition = hit.point;
    }
}

void MoveToClickLocation::holdLine(const Vector3& from, const Vector3& to) {
    const double now = time().timeAsDouble();
    // Expired lines are erased only when a new one is added, which keeps the list to the picks of
    // the last second. A line added at 10 s has until = 11 and goes at the first pick from 11 s
    // on.
    std::erase_if(heldLines_, [now](const HeldLine& held) { return held.until <= now; });
    heldLines_.push_back({{from, to, Color{1, 1, 1, 1}}, now + kLineSeconds});
}

void MoveToClickLocation::onDrawGizmos(Gizmos& gizmos) {
    const double now = time().timeAsDouble();
    for (const HeldLine& held : heldLines_) {
        // Drawing leaves the list unchanged, so lines that ran out since the last pick are still
        // in it and must be skipped.
        if (held.until <= now) continue;
        gizmos.color = held.line.color;
        gizmos.drawLine(held.line.from, held.line.to);
    }
}

void MoveToClickLocation::describe(TypeBuilder<MoveToClickLocation>& t) {
    t.field("movementSpeed", &MoveToClickLocation::movementSpeed)
        .field("rotationSpeed", &MoveToClickLocation::rotationSpeed)
        .field("movementLayer", &MoveToClickLocation::movementLayer)
        .field("targetPosition", &MoveToClickLocation::targetPosition);
}

}  // namespace ragbox
