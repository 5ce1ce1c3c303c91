/*
 * Repeats the forward ray test each frame without keeping the last result, so a new hit and a
 * continuing one look the same to listeners.
 */
#include "game/library/movement/RaycastWithCallback.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace ragbox {

void RaycastWithCallback::onFrame() {
    RaycastHit hit;
    if (Physics::raycast(engine(), transform().position(), transform().forward(), hit)) {
        callback.invoke(boxArg(hit));
    }
}

void RaycastWithCallback::describe(TypeBuilder<RaycastWithCallback>& t) {
    t.field("callback", &RaycastWithCallback::callback);
}

}  // namespace ragbox
