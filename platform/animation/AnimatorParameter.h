#pragma once
// A parameter an animator controller declares: its name, kind and starting value.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/FieldCodecFwd.h"

namespace ragbox {

/// The kinds of value a transition condition can test.
enum class ParameterType { Bool, Float, Int, Trigger };

template <>
struct EnumNames<ParameterType> {
    static constexpr std::array<std::pair<ParameterType, std::string_view>, 4> entries{{
        {ParameterType::Bool, "bool"},
        {ParameterType::Float, "float"},
        {ParameterType::Int, "int"},
        {ParameterType::Trigger, "trigger"},
    }};
};

/// One declared parameter; every kind keeps its value as a float (bools and triggers 0 or 1).
struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float defaultValue = 0;
};

/// "bool", "float", "int" or "trigger".
std::string_view parameterTypeName(ParameterType type);

}  // namespace ragbox
