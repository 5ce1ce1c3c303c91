/*
 * Adds forward axis times speed times frame time to the position, so the distance per second does
 * not depend on the frame rate.
 */
#include "game/library/movement/MoveForward.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void MoveForward::onFrame() {
    Transform& own = transform();
    own.setPosition(own.position() + own.forward() * speed * time().deltaTime());
}

void MoveForward::describe(TypeBuilder<MoveForward>& t) {
    t.field("speed", &MoveForward::speed);
}

}  // namespace ragbox
