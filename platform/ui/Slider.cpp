/*
 * Maps between a slider's value, its fraction of the range and a pointer position. A press or drag
 * runs fractionAt(), then setNormalizedValue(), then setValue(), which raises the event. value_
 * may hold an unchecked number loaded from a scene, so readers go through value() and conform().
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/TypeBuilder.h"

namespace ragbox {

void Slider::describe(TypeBuilder<Slider>& t) {
    // The stored value is a plain field so that loading neither depends on the order of the
    // range fields nor raises events while the scene is built.
    t.field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("direction", &Slider::direction)
        .field("value", &Slider::value_)
        .field("onValueChanged", &Slider::onValueChanged)
        .op("SetValue", &Slider::setValue);
}

// Sorts the bounds first, because std::clamp needs low <= high and maxValue may lie below
// minValue.
float Slider::conform(float value) const {
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    float v = std::isnan(value) ? low : std::clamp(value, low, high);
    return wholeNumbers ? std::nearbyint(v) : v;
}

void Slider::setValue(float value) {
    if (std::isnan(value)) return;
    // Compares with the conformed value: if 5 was loaded into a 0 to 1 range, setValue(1) raises
    // nothing.
    const float before = this->value();
    value_ = conform(value);
    if (value_ != before) onValueChanged.invoke(value_);
}

void Slider::setValueWithoutNotify(float value) {
    if (!std::isnan(value)) value_ = conform(value);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Also works for a falling range: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float fraction) {
    setValue(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

float Slider::fractionAt(Vector2 point, const UiScreenRect& rect) const {
    const bool horizontal =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const float length = horizontal ? rect.width : rect.height;
    // A rectangle without length would divide by zero; the current fraction stands in instead.
    if (length <= 0) return normalizedValue();
    const float along = horizontal ? point.x - rect.x : point.y - rect.y;
    const float fraction = std::clamp(along / length, 0.0f, 1.0f);
    const bool reversed =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    // A point 30 pixels into a 100 pixel RightToLeft slider gives 0.7.
    return reversed ? 1.0f - fraction : fraction;
}

void Slider::pointerDown(Vector2 point, const UiScreenRect& rect) {
    if (isInteractable()) setNormalizedValue(fractionAt(point, rect));
}

void Slider::pointerDrag(Vector2 point, const UiScreenRect& rect) {
    if (isInteractable()) setNormalizedValue(fractionAt(point, rect));
}

}  // namespace ragbox
