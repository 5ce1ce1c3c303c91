#pragma once
// A slider: a value between minValue and maxValue, set by code or dragged with the pointer,
// drawn as a track, a fill and a handle.
#include <array>
#include <string_view>
#include <utility>

#include "platform/core/Event.h"
#include "platform/core/FieldCodecFwd.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/ui/Selectable.h"

namespace ragbox {

/// The direction in which the value grows along the slider's rectangle.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

template <>
struct EnumNames<SliderDirection> {
    static constexpr std::array<std::pair<SliderDirection, std::string_view>, 4> entries{{
        {SliderDirection::LeftToRight, "LeftToRight"},
        {SliderDirection::RightToLeft, "RightToLeft"},
        {SliderDirection::BottomToTop, "BottomToTop"},
        {SliderDirection::TopToBottom, "TopToBottom"},
    }};
};

class Slider : public Selectable {
public:
    /// The value at the start of the slider.
    float minValue = 0;
    /// The value at its end (may be below minValue).
    float maxValue = 1;
    /// Rounds the value to whole numbers (halves to the even neighbour).
    bool wholeNumbers = false;
    /// Which way the value grows.
    SliderDirection direction = SliderDirection::LeftToRight;
    /// Raised with the new value (float) once for every change of value.
    Event onValueChanged;

    /// Registers the fields and operations under their scene-file names.
    static void describe(TypeBuilder<Slider>& t);

    /// The value, always inside [minValue, maxValue] (and whole when wholeNumbers), however
    /// the fields were written or in which order a scene file lists them.
    float value() const { return conform(value_); }
    /// Clamps (and rounds) `value`; raises onValueChanged only when the result differs from
    /// the current value. NaN is ignored.
    void setValue(float value);
    /// As setValue, without raising onValueChanged.
    void setValueWithoutNotify(float value);
    /// The value as a fraction of the range, in [0, 1] (0 when the range is empty).
    float normalizedValue() const;
    /// Sets the value from a fraction of the range.
    void setNormalizedValue(float fraction);

    /// A press puts the value under the pointer.
    void pointerDown(Vector2 point, const UiScreenRect& rect) override;
    /// Dragging moves it along.
    void pointerDrag(Vector2 point, const UiScreenRect& rect) override;

private:
    float conform(float value) const;
    float fractionAt(Vector2 point, const UiScreenRect& rect) const;

    float value_ = 0;  // as written; read through conform()
};

}  // namespace ragbox
