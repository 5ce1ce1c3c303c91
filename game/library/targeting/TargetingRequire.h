#pragma once
// The family's lookups that stop a tick when they find nothing: the engine then logs
// "Type on 'path': missing ..." and skips the rest of that tick.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace ragbox::targeting {

/// The main camera, or MissingReference.
inline Camera& requireMainCamera(Engine& engine) {
    if (Camera* camera = Camera::main(engine)) return *camera;
    throw MissingReference("missing reference 'main camera' (no enabled camera tagged MainCamera)");
}

/// The first `T` on `object`, or MissingReference naming `what`.
template <class T>
T& requireComponent(const GameObject& object, const char* what) {
    if (T* component = object.getComponent<T>()) return *component;
    throw MissingReference(std::string("missing component '") + what + "' on '" + object.name() +
                           "'");
}

}  // namespace ragbox::targeting
