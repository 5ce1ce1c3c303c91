#pragma once
// The JSON value type by name only, for headers that pass values on without reading them:
// the JSON library's full header is long, and most sources never look inside a value.
#include <nlohmann/json_fwd.hpp>

namespace ragbox {
using Json = nlohmann::ordered_json;
}  // namespace ragbox
