/*
 * Hands the configured limit to the object's own rigid body once, so changing the field after the
 * start step has no effect; without a body nothing happens.
 */
#include "game/library/forces/SetMaxAngularVelocity.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {

void SetMaxAngularVelocity::onStart() {
    Rigidbody* body = gameObject().getComponent<Rigidbody>();
    if (!body) return;
    body->setMaxAngularVelocity(maxAngularVelocity);
}

void SetMaxAngularVelocity::describe(TypeBuilder<SetMaxAngularVelocity>& t) {
    t.field("maxAngularVelocity", &SetMaxAngularVelocity::maxAngularVelocity);
}

}  // namespace ragbox
