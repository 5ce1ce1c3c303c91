#include "game/library/spawning/DestroyOnInvisible.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void DestroyOnInvisible::onStart() {
    if (!objectToDestroy) objectToDestroy = gameObject();
}

void DestroyOnInvisible::onBecameInvisible() {
    // Before the start step an empty field still means the own object; after it, an empty
    // field means the target is already gone.
    GameObject* target = objectToDestroy.get();
    if (!target && !started()) target = &gameObject();
    if (target) destroy(*target);
}

void DestroyOnInvisible::describe(TypeBuilder<DestroyOnInvisible>& t) {
    t.field("objectToDestroy", &DestroyOnInvisible::objectToDestroy);
}

}  // namespace ragbox
