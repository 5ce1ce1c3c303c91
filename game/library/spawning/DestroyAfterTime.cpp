/*
 * Schedules the destroy at the start step as a delayed call by name, so the string in onStart must
 * match the one registered in describe.
 */
#include "game/library/spawning/DestroyAfterTime.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void DestroyAfterTime::onStart() {
    invoke("DestroyNow", delay);
}

void DestroyAfterTime::DestroyNow() {
    destroy(gameObject());
}

void DestroyAfterTime::describe(TypeBuilder<DestroyAfterTime>& t) {
    t.field("delay", &DestroyAfterTime::delay).op("DestroyNow", &DestroyAfterTime::DestroyNow);
}

}  // namespace ragbox
