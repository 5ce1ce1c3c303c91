/*
 * Pushes whatever stays in the trigger by writing its transform directly, not through a velocity.
 */
#include "game/library/movement/MoveTriggeredObjectForward.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider.h"

namespace ragbox {

void MoveTriggeredObjectForward::onTriggerStay(Collider& other) {
    Transform& carried = other.gameObject().transform();
    // The direction comes from this object and the position from the other, so turning the
    // conveyor redirects what it carries.
    carried.setPosition(carried.position() + transform().forward() * speed * time().deltaTime());
}

void MoveTriggeredObjectForward::describe(TypeBuilder<MoveTriggeredObjectForward>& t) {
    t.field("speed", &MoveTriggeredObjectForward::speed);
}

}  // namespace ragbox
