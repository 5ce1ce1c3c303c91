/*
 * Resolves what a hit struck from its collider reference alone, each accessor building on the one
 * before.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {

Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = collider.get();
    return c ? c->attachedRigidbody() : nullptr;
}

GameObject* RaycastHit::gameObject() const {
    // A collider on a child object therefore reports the object that carries the body, not the
    // child.
    if (Rigidbody* body = rigidbody()) return &body->gameObject();
    Collider* c = collider.get();
    return c ? &c->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    GameObject* object = gameObject();
    return object ? &object->transform() : nullptr;
}

}  // namespace ragbox
