/*
 * Turns the two axis values into a step and a turn, both scaled by the frame time so that the
 * speeds do not depend on the frame rate.
 */
#include "game/library/movement/RemoteControlRobot.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"

namespace ragbox {

void RemoteControlRobot::onFrame() {
    Transform& own = transform();
    float dt = time().deltaTime();
    own.setPosition(own.position() + own.forward() * input().getAxis("Vertical") * speed * dt);
    // At half deflection and 60 degrees per second, a 0.02 s frame turns 0.6 degrees; the step
    // above has already used the old heading.
    own.rotate(Vector3(0, rotationSpeed * input().getAxis("Horizontal") * dt, 0));
}

void RemoteControlRobot::describe(TypeBuilder<RemoteControlRobot>& t) {
    t.field("speed", &RemoteControlRobot::speed)
        .field("rotationSpeed", &RemoteControlRobot::rotationSpeed);
}

}  // namespace ragbox
