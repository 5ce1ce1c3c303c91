#pragma once
// How a force or torque added to a rigid body is applied.
#include <array>
#include <string_view>
#include <utility>

#include "platform/core/FieldCodecFwd.h"

namespace ragbox {

enum class ForceMode {
    /// Acts over the next physics step, scaled by the step length and divided by the mass.
    Force,
    /// Acts over the next physics step, scaled by the step length; the mass does not matter.
    Acceleration,
    /// Changes the velocity at once, divided by the mass.
    Impulse,
    /// Changes the velocity at once by exactly the given amount.
    VelocityChange,
};

template <>
struct EnumNames<ForceMode> {
    static constexpr std::array<std::pair<ForceMode, std::string_view>, 4> entries{{
        {ForceMode::Force, "Force"},
        {ForceMode::Acceleration, "Acceleration"},
        {ForceMode::Impulse, "Impulse"},
        {ForceMode::VelocityChange, "VelocityChange"},
    }};
};

}  // namespace ragbox
