#pragma once
// Where text sits inside its rectangle.
#include <array>
#include <string_view>
#include <utility>

#include "platform/core/FieldCodecFwd.h"

namespace ragbox {

/// A vertical band (upper, middle, lower) and a horizontal one (left, centre, right).
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

template <>
struct EnumNames<TextAlignment> {
    static constexpr std::array<std::pair<TextAlignment, std::string_view>, 9> entries{{
        {TextAlignment::UpperLeft, "UpperLeft"},
        {TextAlignment::UpperCenter, "UpperCenter"},
        {TextAlignment::UpperRight, "UpperRight"},
        {TextAlignment::MiddleLeft, "MiddleLeft"},
        {TextAlignment::MiddleCenter, "MiddleCenter"},
        {TextAlignment::MiddleRight, "MiddleRight"},
        {TextAlignment::LowerLeft, "LowerLeft"},
        {TextAlignment::LowerCenter, "LowerCenter"},
        {TextAlignment::LowerRight, "LowerRight"},
    }};
};

/// 0 left, 0.5 centre, 1 right.
inline float horizontalFraction(TextAlignment a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
/// 0 bottom, 0.5 middle, 1 top (screen y points up).
inline float verticalFraction(TextAlignment a) {
    return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace ragbox
