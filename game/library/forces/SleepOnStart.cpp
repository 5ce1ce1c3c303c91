/*
 * Looks up the object's own rigid body once, at the start step, and sends it to sleep; without a
 * body nothing happens.
 */
#include "game/library/forces/SleepOnStart.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {

void SleepOnStart::onStart() {
    Rigidbody* body = gameObject().getComponent<Rigidbody>();
    if (!body) return;
    body->sleep();
}

void SleepOnStart::describe(TypeBuilder<SleepOnStart>& t) {
    (void)t;
}

}  // namespace ragbox
