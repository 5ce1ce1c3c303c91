/*
 * Works as two states driven from onFrame: with empty hands it polls E and tries pickup, with full
 * hands it runs carry and then polls E for drop. The state is the pair `carrying` and
 * `carriedObject`, which pickup fills and drop clears together; onFrame mends the pair when the
 * reference has gone empty. carry and drop take the object by reference, so the null check is done
 * once, at the top of the frame.
 */
#include "game/library/movement/PickupObject.h"

#include "game/library/movement/MovementRequire.h"
#include "game/library/movement/Pickupable.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/math/VectorMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Ray.h"
#include "platform/ui/UiModule.h"

namespace ragbox {

void PickupObject::onFrame() {
    if (UiModule::typing(engine())) return;  // an E typed into a text field is the field's
    GameObject* carried = carriedObject.get();
    if (carrying && !carried) carrying = false;  // destroyed while carried: see the header
    if (!carrying) {
        if (input().getKeyDown(KeyCode::E)) pickup();
        // Leaving here keeps the press that picked the object up from reaching the drop test
        // below, where getKeyDown would still report it.
        return;
    }
    carry(*carried);
    if (input().getKeyDown(KeyCode::E)) drop(*carried);
}

void PickupObject::pickup() {
    Camera& camera = require(mainCamera, "mainCamera");
    Vector3 centre(screen().width() / 2, screen().height() / 2, 0);
    Ray ray = camera.screenPointToRay(centre);
    RaycastHit hit;
    if (!Physics::raycast(engine(), ray.origin, ray.direction, hit)) return;
    GameObject& object = hit.collider->gameObject();
    if (!object.getComponent<Pickupable>()) return;
    // The body is required before the two state writes, so a failure here leaves the hands empty.
    movement::requireBody(object).setUseGravity(false);
    carrying = true;
    carriedObject = object;
}

void PickupObject::carry(GameObject& carried) {
    const Transform& view = require(mainCamera, "mainCamera").transform();
    Transform& held = carried.transform();
    Vector3 hover = view.position() + view.forward() * distance;
    // Covers part of the remaining gap: at a frame time of 0.02 s and `smooth` 5 the fraction is
    // 0.1, so an object 2 units off ends 1.8 units off.
    held.setPosition(vec::lerp(held.position(), hover, time().deltaTime() * smooth));
    held.setRotation(kIdentityRotation);
}

void PickupObject::drop(GameObject& carried) {
    // The hands are emptied before the body is looked up, so a missing body cannot block the drop.
    carrying = false;
    carriedObject = Ref<GameObject>();
    if (Rigidbody* body = carried.getComponent<Rigidbody>()) body->setUseGravity(true);
}

void PickupObject::rotateObject() {
    if (GameObject* carried = carriedObject.get()) carried->transform().rotate(Vector3(5, 10, 15));
}

void PickupObject::describe(TypeBuilder<PickupObject>& t) {
    t.field("mainCamera", &PickupObject::mainCamera)
        .field("carrying", &PickupObject::carrying)
        .field("carriedObject", &PickupObject::carriedObject)
        .field("distance", &PickupObject::distance)
        .field("smooth", &PickupObject::smooth)
        .op("rotateObject", &PickupObject::rotateObject);
}

}  // namespace ragbox
