/*
 * The start step and the frame tick both go through apply, which does nothing when the object has
 * no camera.
 */
#include "game/library/rendering/SetAspectRatio.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void SetAspectRatio::onStart() {
    // Must come before apply, which reads this reference.
    camera = Ref<Camera>(gameObject().getComponent<Camera>());
    apply();
}

void SetAspectRatio::onFrame() {
    if (realtimeUpdate) apply();
}

void SetAspectRatio::apply() {
    if (Camera* own = camera.get()) own->setAspect(aspectRatio);
}

void SetAspectRatio::describe(TypeBuilder<SetAspectRatio>& t) {
    t.field("aspectRatio", &SetAspectRatio::aspectRatio)
        .field("realtimeUpdate", &SetAspectRatio::realtimeUpdate)
        .field("camera", &SetAspectRatio::camera);
}

}  // namespace ragbox
