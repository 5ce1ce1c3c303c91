/*
 * Each frame reads the keys, moves the camera towards the target plus an offset or holds it still,
 * then aims it. The late frame stores the resulting position, which the next frame starts from, so
 * the two steps hand lastPosition back and forth.
 */
#include "game/control/CameraController.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/math/Rotation.h"

namespace ragbox {

// The offset is the target's start point moved up and back, not a difference from it: a
// target that starts away from the origin leaves the camera that far further off.
void CameraController::onStart() {
    cameraTarget = scene().findWithTag("Player");
    const Vector3 start = require(cameraTarget, "cameraTarget").transform().position();
    offset = Vector3(start.x, start.y + offsetHeight, start.z - offsetDistance);
    lastPosition = offset;
}

void CameraController::onFrame() {
    const Vector3 target = require(cameraTarget, "cameraTarget").transform().position();
    readKeys();
    if (following) {
        follow(target);
    } else {
        // Writing the stored position back undoes a move made since the last late frame.
        transform().setPosition(lastPosition);
    }
    transform().lookAt(target);
}

void CameraController::onLateFrame() {
    lastPosition = transform().position();
}

void CameraController::readKeys() {
    if (input().getKeyDown(KeyCode::F)) following = !following;
    // Q wins when both keys are held.
    rotate = input().getKey(KeyCode::Q) ? -1.0f : input().getKey(KeyCode::E) ? 1.0f : 0.0f;
}

void CameraController::follow(const Vector3& target) {
    // The turn accumulates in offset, and only while following, so Q and E do not orbit a frozen
    // camera.
    offset = rotation::angleAxis(rotate * rotateSpeed, axis::up) * offset;
    // A smoothing of 5 over a 0.02 s frame closes a tenth of the gap; the clamp keeps a long frame
    // from overshooting.
    const float t = std::clamp(smoothing * time().deltaTime(), 0.0f, 1.0f);
    transform().setPosition(lastPosition + (target + offset - lastPosition) * t);
}

void CameraController::describe(TypeBuilder<CameraController>& t) {
    t.field("cameraTarget", &CameraController::cameraTarget)
        .field("rotateSpeed", &CameraController::rotateSpeed)
        .field("rotate", &CameraController::rotate)
        .field("offsetDistance", &CameraController::offsetDistance)
        .field("offsetHeight", &CameraController::offsetHeight)
        .field("smoothing", &CameraController::smoothing)
        .field("offset", &CameraController::offset)
        .field("following", &CameraController::following)
        .field("lastPosition", &CameraController::lastPosition);
}

}  // namespace ragbox
