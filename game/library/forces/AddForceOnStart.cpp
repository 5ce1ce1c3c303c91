/*
 * Applies a single force along the object's forward axis at the start step.
 */
#include "game/library/forces/AddForceOnStart.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {

void AddForceOnStart::onStart() {
    Rigidbody* body = gameObject().getComponent<Rigidbody>();
    // Without a rigid body on the object itself the behaviour does nothing, and no error is
    // logged.
    if (!body) return;
    body->addForce(transform().forward() * force, forceMode);
}

void AddForceOnStart::describe(TypeBuilder<AddForceOnStart>& t) {
    t.field("force", &AddForceOnStart::force).field("forceMode", &AddForceOnStart::forceMode);
}

}  // namespace ragbox
