/*
 * Registers an image's fields by name; fillAmount goes through its setter, which keeps it within 0
 * to 1.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/TypeBuilder.h"

namespace ragbox {

void Image::describe(TypeBuilder<Image>& t) {
    t.field("color", &Image::color)
        .field("sprite", &Image::sprite)
        .field("imageType", &Image::imageType)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .property("fillAmount", &Image::fillAmount, &Image::setFillAmount);
}

void Image::setFillAmount(float amount) {
    // NaN is caught first because std::clamp would not bring it into range; 1.7 becomes 1.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace ragbox
