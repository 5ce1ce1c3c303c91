/*
 * Lets a query choose between two ways of treating triggers, with a name table whose written-out
 * size must grow with a new enumerator.
 */
#pragma once
// Whether a physics query reports trigger volumes.
#include <array>
#include <string_view>
#include <utility>

#include "platform/core/FieldCodecFwd.h"

namespace ragbox {

enum class QueryTriggerInteraction { Ignore, Collide };

template <>
struct EnumNames<QueryTriggerInteraction> {
    static constexpr std::array<std::pair<QueryTriggerInteraction, std::string_view>, 2> entries{{
        {QueryTriggerInteraction::Ignore, "Ignore"},
        {QueryTriggerInteraction::Collide, "Collide"},
    }};
};

}  // namespace ragbox
