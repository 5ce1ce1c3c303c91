/*
 * Finds a parameter type's name by searching its EnumNames table, giving "?" for a value not
 * listed.
 */
#include "platform/animation/AnimatorParameter.h"

#include "platform/core/FieldCodec.h"

namespace ragbox {

std::string_view parameterTypeName(ParameterType type) {
    for (auto& [value, name] : EnumNames<ParameterType>::entries) {
        if (value == type) return name;
    }
    return "?";
}

}  // namespace ragbox
