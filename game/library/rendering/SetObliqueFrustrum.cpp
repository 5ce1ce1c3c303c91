/*
 * Overwrites two elements of the own camera's projection matrix, either from the fields or with
 * values a caller passes in directly.
 */
#include "game/library/rendering/SetObliqueFrustrum.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Camera.h"

namespace ragbox {

void SetObliqueFrustrum::onStart() {
    SetObliqueness(horizontalOblique, verticalOblique);
}

void SetObliqueFrustrum::onFrame() {
    // The elements are assigned, not added to, so repeating this does not build up shear.
    if (setEveryFrame) SetObliqueness(horizontalOblique, verticalOblique);
}

void SetObliqueFrustrum::SetObliqueness(float horizontal, float vertical) {
    Camera* camera = gameObject().getComponent<Camera>();
    if (!camera) return;
    Matrix4 projection = camera->projectionMatrix();
    // GLM indexes [column][row].
    projection[2][0] = horizontal;
    // In a perspective projection this column is multiplied by view z and then divided by depth,
    // so each value shifts the picture evenly: 1 moves it by half the screen's width or height.
    projection[2][1] = vertical;
    camera->setProjectionMatrix(projection);
}

void SetObliqueFrustrum::describe(TypeBuilder<SetObliqueFrustrum>& t) {
    t.field("horizontalOblique", &SetObliqueFrustrum::horizontalOblique)
        .field("verticalOblique", &SetObliqueFrustrum::verticalOblique)
        .field("setEveryFrame", &SetObliqueFrustrum::setEveryFrame);
}

}  // namespace ragbox
