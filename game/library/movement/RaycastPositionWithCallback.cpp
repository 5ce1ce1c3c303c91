/*
 * Casts one ray per frame and passes a hit's point to `callback`; nothing is remembered between
 * frames, so a target that stays in the way raises the event again each frame.
 */
#include "game/library/movement/RaycastPositionWithCallback.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace ragbox {

void RaycastPositionWithCallback::onFrame() {
    RaycastHit hit;
    if (Physics::raycast(engine(), transform().position(), transform().forward(), hit)) {
        callback.invoke(hit.point);
    }
}

void RaycastPositionWithCallback::describe(TypeBuilder<RaycastPositionWithCallback>& t) {
    t.field("callback", &RaycastPositionWithCallback::callback);
}

}  // namespace ragbox
