#pragma once
// What a character controller's hit callback receives for each collider its move touched.
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Types.h"

namespace ragbox {

class CharacterController;
class Collider;
class Rigidbody;

struct ControllerHit {
    /// The controller that moved.
    Ref<CharacterController> controller;
    /// The collider it touched.
    Ref<Collider> collider;
    /// The rigid body of that collider, if it has one.
    Ref<Rigidbody> rigidbody;
    /// The object carrying the touched collider.
    Ref<GameObject> gameObject;
    /// World point where the capsule touched the collider.
    Vector3 point{0};
    /// Surface normal of the touched collider at that point.
    Vector3 normal{0, 1, 0};
    /// Unit direction of the part of the move that made the touch.
    Vector3 moveDirection{0};
    /// Length of the part of the move that made the touch.
    float moveLength = 0;
};

}  // namespace ragbox
