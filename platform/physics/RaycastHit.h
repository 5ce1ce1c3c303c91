#pragma once
// The result of a ray or sphere cast: where it struck and what.
#include "platform/core/Ref.h"
#include "platform/math/Types.h"

namespace ragbox {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

struct RaycastHit {
    /// World point of impact (for a sphere cast, the point on the struck surface).
    Vector3 point{0};
    /// Unit surface normal at the point.
    Vector3 normal{0, 1, 0};
    /// Distance from the cast's origin along its direction.
    float distance = 0;
    /// The collider struck.
    Ref<Collider> collider;

    /// The rigid body the struck collider belongs to, or null.
    Rigidbody* rigidbody() const;
    /// The object carrying that rigid body, or the collider's own object when it has none.
    GameObject* gameObject() const;
    /// The transform of gameObject().
    Transform* transform() const;
};

}  // namespace ragbox
