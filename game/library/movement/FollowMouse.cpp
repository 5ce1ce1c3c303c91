/*
 * Splits the work into fixing a depth once and projecting the pointer at that depth every frame.
 * The measured_ flag links the two: whichever of onStart() and onFrame() first has a camera does
 * the measuring.
 */
#include "game/library/movement/FollowMouse.h"

#include "game/library/movement/MovementRequire.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"

namespace ragbox {

void FollowMouse::onStart() {
    measured_ = false;
    if (!useInitalCameraDistance) {
        actualDistance = distance;
        measured_ = true;
    } else if (Camera* camera = Camera::main(engine())) {
        measureDistance(*camera);
    }
}

void FollowMouse::onFrame() {
    Camera& camera = movement::requireMainCamera(engine());
    if (!measured_) measureDistance(camera);
    Vector3 pointer = input().mousePosition();
    transform().setPosition(
        camera.screenToWorldPoint(Vector3(pointer.x, pointer.y, actualDistance)));
}

void FollowMouse::measureDistance(const Camera& camera) {
    const Transform& view = camera.transform();
    // The dot product drops sideways offset: an object at (3,0,0) seen from (0,0,-10) along +Z has
    // depth 10, not its longer straight distance.
    actualDistance = glm::dot(transform().position() - view.position(), view.forward());
    measured_ = true;
}

void FollowMouse::describe(TypeBuilder<FollowMouse>& t) {
    t.field("distance", &FollowMouse::distance)
        .field("useInitalCameraDistance", &FollowMouse::useInitalCameraDistance)
        .field("actualDistance", &FollowMouse::actualDistance);
}

}  // namespace ragbox
