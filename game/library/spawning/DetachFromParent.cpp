/*
 * Clears the object's parent at the start step; the true argument is what keeps the world pose.
 */
#include "game/library/spawning/DetachFromParent.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void DetachFromParent::onStart() {
    transform().setParent(nullptr, true);
}

void DetachFromParent::describe(TypeBuilder<DetachFromParent>& t) {
    (void)t;
}

}  // namespace ragbox
