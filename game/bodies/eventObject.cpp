/*
 * Gives scene events named operations that detach the object or switch its rigid body, keeping no
 * state of its own.
 */
#include "game/bodies/eventObject.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {

void eventObject::DisconnectFromParent() {
    transform().setParent(nullptr, true);
}

void eventObject::ActivateRigidbody() {
    body().setIsKinematic(false);
}

void eventObject::DeactivateRigidbody() {
    body().setIsKinematic(true);
}

// Looked up on each call, so the object needs a rigid body only when a switch is called; without
// one the call throws and changes nothing.
Rigidbody& eventObject::body() const {
    if (Rigidbody* found = gameObject().getComponent<Rigidbody>()) return *found;
    throw MissingReference("no Rigidbody on the object");
}

void eventObject::describe(TypeBuilder<eventObject>& t) {
    t.op("DisconnectFromParent", &eventObject::DisconnectFromParent)
        .op("ActivateRigidbody", &eventObject::ActivateRigidbody)
        .op("DeactivateRigidbody", &eventObject::DeactivateRigidbody);
}

}  // namespace ragbox
