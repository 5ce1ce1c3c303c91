/*
 * Turns two input axes into two separate torques about the object's current axes in each physics
 * tick, and does nothing without a body.
 */
#include "game/library/forces/ZeroGRotation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {

void ZeroGRotation::onPhysicsTick() {
    Rigidbody* body = gameObject().getComponent<Rigidbody>();
    if (!body) return;
    // The axis value is used unscaled: 0.5 with the default force gives a torque of 5.
    body->addTorque(transform().up() * force * input().getAxis(horizontalAxisName), forceMode);
    // Without the minus sign a positive value would push the nose down.
    body->addTorque(-transform().right() * force * input().getAxis(verticalAxisName), forceMode);
}

void ZeroGRotation::describe(TypeBuilder<ZeroGRotation>& t) {
    t.field("verticalAxisName", &ZeroGRotation::verticalAxisName)
        .field("horizontalAxisName", &ZeroGRotation::horizontalAxisName)
        .field("force", &ZeroGRotation::force)
        .field("forceMode", &ZeroGRotation::forceMode);
}

}  // namespace ragbox
