#include "game/control/ExtendedFlycam.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/math/Rotation.h"

namespace ragbox {

void ExtendedFlycam::onStart() {
    input().setCursorLockState(CursorLockMode::Locked);
}

// Driven from the frame tick: physics ticks stop at time scale 0 and run a varying number of
// times per frame otherwise, so moving by the frame's real time in each of them would freeze
// the camera in a pause and speed it up or slow it down with the time scale.
void ExtendedFlycam::onFrame() {
    const float seconds = time().unscaledDeltaTime();
    look(seconds);
    fly(seconds);
}

void ExtendedFlycam::look(float seconds) {
    rotationX += input().getAxis("Mouse X") * cameraSensitivity * seconds;
    rotationY += input().getAxis("Mouse Y") * cameraSensitivity * seconds;
    rotationY = std::clamp(rotationY, -90.0f, 90.0f);
    transform().setLocalRotation(rotation::angleAxis(rotationX, axis::up) *
                                 rotation::angleAxis(rotationY, Vector3(-1, 0, 0)));
}

void ExtendedFlycam::fly(float seconds) {
    Transform& self = transform();
    const float move = speed() * seconds;
    Vector3 position = self.position();
    position += self.forward() * move * input().getAxis("Vertical");
    position += self.right() * move * input().getAxis("Horizontal");
    if (input().getKey(KeyCode::Q)) position += self.up() * climbSpeed * seconds;
    if (input().getKey(KeyCode::E)) position -= self.up() * climbSpeed * seconds;
    self.setPosition(position);
}

float ExtendedFlycam::speed() const {
    if (input().getKey(KeyCode::LeftShift) || input().getKey(KeyCode::RightShift))
        return normalMoveSpeed * fastMoveFactor;
    if (input().getKey(KeyCode::LeftControl) || input().getKey(KeyCode::RightControl))
        return normalMoveSpeed * slowMoveFactor;
    return normalMoveSpeed;
}

void ExtendedFlycam::describe(TypeBuilder<ExtendedFlycam>& t) {
    t.field("cameraSensitivity", &ExtendedFlycam::cameraSensitivity)
        .field("climbSpeed", &ExtendedFlycam::climbSpeed)
        .field("normalMoveSpeed", &ExtendedFlycam::normalMoveSpeed)
        .field("slowMoveFactor", &ExtendedFlycam::slowMoveFactor)
        .field("fastMoveFactor", &ExtendedFlycam::fastMoveFactor)
        .field("rotationX", &ExtendedFlycam::rotationX)
        .field("rotationY", &ExtendedFlycam::rotationY);
}

}  // namespace ragbox
