/*
 * Frees the children and then destroys the object that held them, all within the start step.
 */
#include "game/library/spawning/DestroyAndDetachChildrenAtStart.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void DestroyAndDetachChildrenAtStart::onStart() {
    // Must come first, so that the children are no longer under this object when it is destroyed.
    transform().detachChildren();
    destroy(gameObject());
}

void DestroyAndDetachChildrenAtStart::describe(TypeBuilder<DestroyAndDetachChildrenAtStart>& t) {
    (void)t;
}

}  // namespace ragbox
