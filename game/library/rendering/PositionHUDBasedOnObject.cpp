/*
 * Projects the target through the main camera on every frame tick; the camera is looked up afresh
 * each time, so a change of main camera is followed.
 */
#include "game/library/rendering/PositionHUDBasedOnObject.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiRect.h"

namespace ragbox {

void PositionHUDBasedOnObject::onFrame() {
    Camera* camera = Camera::main(engine());
    if (!camera) return;
    // Reached only with a camera, so target is not required on ticks without one.
    const Vector3 screen = camera->worldToScreenPoint(require(target, "target").position());
    transform().setPosition(screen);
    // The rect takes x and y only; the depth stays in the transform.
    if (UiRect* rect = gameObject().getComponent<UiRect>())
        rect->setScreenPosition({screen.x, screen.y});
}

void PositionHUDBasedOnObject::describe(TypeBuilder<PositionHUDBasedOnObject>& t) {
    t.field("target", &PositionHUDBasedOnObject::target);
}

}  // namespace ragbox
