/*
 * Reads the target's aspect at the moment this start step runs, so a ratio the target receives
 * afterwards is missed.
 */
#include "game/library/rendering/SetAspectRatioBasedOnCamera.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void SetAspectRatioBasedOnCamera::onStart() {
    Camera* own = gameObject().getComponent<Camera>();
    // Without an own camera, target is not required.
    if (!own) return;
    own->setAspect(require(target, "target").aspect());
}

void SetAspectRatioBasedOnCamera::describe(TypeBuilder<SetAspectRatioBasedOnCamera>& t) {
    t.field("target", &SetAspectRatioBasedOnCamera::target);
}

}  // namespace ragbox
