#pragma once
// Scenes, templates and state dumps use JSON that keeps the author's key order.
#include <nlohmann/json.hpp>

#include "platform/core/JsonFwd.h"

namespace ragbox {

/// "number", "string", ... for error messages.
inline const char* jsonKind(const Json& j) {
    return j.type_name();
}
}  // namespace ragbox
