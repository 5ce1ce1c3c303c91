#pragma once
// A JSON picture of the running scene: every object's world pose and every component's
// registered fields, in hierarchy order, so that two runs can be compared byte for byte.
#include <string>

#include "platform/core/Json.h"

namespace ragbox {

class Engine;
class GameObject;

class StateDump {
public:
    static Json capture(Engine& engine);
    static Json captureObject(const GameObject& object);
    /// Writes the dump to `path`; returns an error text or empty.
    static std::string write(Engine& engine, const std::string& path);
};

}  // namespace ragbox
