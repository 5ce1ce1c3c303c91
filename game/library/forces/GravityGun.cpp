#include "game/library/forces/GravityGun.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {

void GravityGun::onFrame() {
    if (GameObject* held = heldObject.get()) {
        hold(*held);
        if (input().getButtonDown(fireButton)) throwHeld(*held);
        return;
    }
    if (input().getButtonDown(fireButton)) tryGrab();
}

void GravityGun::hold(GameObject& held) {
    Transform& anchor = require(holdPosition, "holdPosition");
    held.transform().setPositionAndRotation(anchor.position(), anchor.rotation());
}

void GravityGun::throwHeld(GameObject& held) {
    heldObject = Ref<GameObject>();
    if (Collider* collider = held.getComponent<Collider>()) collider->setEnabled(true);
    Rigidbody* body = held.getComponent<Rigidbody>();
    if (!body) return;  // removed while held: let go without a throw
    body->setIsKinematic(false);
    // The physics layer keeps the velocity it derived from the hold's teleports; the throw
    // starts from rest so that it goes along the gun's forward axis alone.
    body->setVelocity(Vector3(0));
    body->setAngularVelocity(Vector3(0));
    body->addForce(transform().forward() * throwForce, throwForceMode);
}

void GravityGun::tryGrab() {
    RaycastHit hit;
    if (!Physics::raycast(engine(), transform().position(), transform().forward(), hit,
                          grabDistance, layerMask)) {
        return;
    }
    GameObject& target = hit.collider->gameObject();
    Rigidbody* body = target.getComponent<Rigidbody>();
    if (!body) return;  // nothing to throw later: see the header
    heldObject = target;
    body->setIsKinematic(true);
    if (Collider* collider = target.getComponent<Collider>()) collider->setEnabled(false);
}

void GravityGun::describe(TypeBuilder<GravityGun>& t) {
    t.field("fireButton", &GravityGun::fireButton)
        .field("grabDistance", &GravityGun::grabDistance)
        .field("holdPosition", &GravityGun::holdPosition)
        .field("throwForce", &GravityGun::throwForce)
        .field("throwForceMode", &GravityGun::throwForceMode)
        .field("layerMask", &GravityGun::layerMask)
        .field("heldObject", &GravityGun::heldObject);
}

}  // namespace ragbox
