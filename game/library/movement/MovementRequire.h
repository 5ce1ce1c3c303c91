#pragma once
// The engine parts the movers need on the spot: a missing one stops the tick where it is
// used (the engine logs it) and the mover tries again in its next tick.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace ragbox::movement {

/// The rigid body on `object`, or MissingReference.
inline Rigidbody& requireBody(GameObject& object) {
    if (Rigidbody* body = object.getComponent<Rigidbody>()) return *body;
    throw MissingReference("missing component 'Rigidbody' on '" + object.name() + "'");
}

/// The main camera, or MissingReference.
inline Camera& requireMainCamera(Engine& engine) {
    if (Camera* camera = Camera::main(engine)) return *camera;
    throw MissingReference("missing reference 'main camera' (no enabled camera tagged MainCamera)");
}

}  // namespace ragbox::movement
