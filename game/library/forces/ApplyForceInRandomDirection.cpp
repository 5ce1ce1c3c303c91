/*
 * Answers a button press with one random push and one random torque on the object's rigid body.
 * Both use the same forceMode.
 */
#include "game/library/forces/ApplyForceInRandomDirection.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {

void ApplyForceInRandomDirection::onFrame() {
    if (!input().getButtonDown(buttonName)) return;
    Rigidbody* body = gameObject().getComponent<Rigidbody>();
    // Leaving before the draws means that an object without a body uses up no random numbers.
    if (!body) return;
    // Two separate draws, force first, so a seeded run kicks the same way every time.
    Vector3 direction = random().onUnitSphere();
    body->addForce(direction * forceAmount, forceMode);
    Vector3 spinAxis = random().onUnitSphere();
    // The vector's direction is the axis to turn about and its length the strength: with
    // torqueAmount 10 it is 10 long.
    body->addTorque(spinAxis * torqueAmount, forceMode);
}

void ApplyForceInRandomDirection::describe(TypeBuilder<ApplyForceInRandomDirection>& t) {
    t.field("buttonName", &ApplyForceInRandomDirection::buttonName)
        .field("forceAmount", &ApplyForceInRandomDirection::forceAmount)
        .field("torqueAmount", &ApplyForceInRandomDirection::torqueAmount)
        .field("forceMode", &ApplyForceInRandomDirection::forceMode);
}

}  // namespace ragbox
