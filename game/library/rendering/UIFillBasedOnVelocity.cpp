/*
 * Each frame turns the measured body's velocity into a fraction and writes it to the image that
 * the start step looked up. Without an image the frame ends before the body is even required.
 */
#include "game/library/rendering/UIFillBasedOnVelocity.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void UIFillBasedOnVelocity::onStart() {
    image = Ref<Image>(gameObject().getComponent<Image>());
}

void UIFillBasedOnVelocity::onFrame() {
    Image* own = image.get();
    if (!own) return;
    own->setFillAmount(fillFor(require(objectToMeasure, "objectToMeasure")));
}

float UIFillBasedOnVelocity::fillFor(const Rigidbody& body) const {
    const Vector3 velocity = body.velocity();
    // Written as a negated comparison so that a NaN dot product also reads 0, as does a body at
    // rest.
    if (disallowBackwards && !(glm::dot(velocity, body.transform().forward()) > 0)) return 0;
    // The whole speed counts, not just its forward part: velocity (3, 0, 4) with maxVelocity 10
    // gives 0.5.
    return glm::length(velocity) / maxVelocity;
}

void UIFillBasedOnVelocity::describe(TypeBuilder<UIFillBasedOnVelocity>& t) {
    t.field("objectToMeasure", &UIFillBasedOnVelocity::objectToMeasure)
        .field("maxVelocity", &UIFillBasedOnVelocity::maxVelocity)
        .field("disallowBackwards", &UIFillBasedOnVelocity::disallowBackwards)
        .field("image", &UIFillBasedOnVelocity::image);
}

}  // namespace ragbox
