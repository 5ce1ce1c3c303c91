#pragma once
// The explosives showcase scene shared by the sandbox's whole-scene tests.
#include <stdexcept>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace ragbox::test {

inline constexpr const char* kSandboxScene = "sandbox-explosives";

/// The object at `path` in the running scene; a missing one fails the test loudly.
inline GameObject& objectAt(Engine& engine, const std::string& path) {
    GameObject* found = engine.scene().findByPath(path);
    if (!found) throw std::runtime_error("no object '" + path + "' in the scene");
    return *found;
}

}  // namespace ragbox::test
