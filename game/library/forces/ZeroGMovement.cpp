/*
 * Turns two input axes into one push on the object's own rigid body in each physics tick, and does
 * nothing without a body.
 */
#include "game/library/forces/ZeroGMovement.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/math/VectorMath.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {

void ZeroGMovement::onPhysicsTick() {
    Rigidbody* body = gameObject().getComponent<Rigidbody>();
    if (!body) return;
    Vector3 stick(input().getAxis(horizontalAxisName), 0, input().getAxis(forwardAxisName));
    // Normalizing comes before the scaling by `force`: a stick at (0.3, 0, 0.4) becomes (0.6, 0,
    // 0.8), so the default force gives a push of 10, not 5.
    Vector3 direction = transform().rotation() * vec::normalized(stick);
    body->addForce(direction * force, forceMode);
}

void ZeroGMovement::describe(TypeBuilder<ZeroGMovement>& t) {
    t.field("forwardAxisName", &ZeroGMovement::forwardAxisName)
        .field("horizontalAxisName", &ZeroGMovement::horizontalAxisName)
        .field("force", &ZeroGMovement::force)
        .field("forceMode", &ZeroGMovement::forceMode);
}

}  // namespace ragbox
