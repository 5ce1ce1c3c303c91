#pragma once
// How a Bullet collision object moves; stored in its user index so the broadphase filter and
// the queries can tell static level geometry from bodies without touching the components.
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace ragbox {

enum class MotionKind : int {
    /// A collider without a rigid body; moves only when its transform is moved.
    Static = 0,
    /// A kinematic rigid body, or a trigger volume riding on a rigid body.
    Kinematic = 1,
    /// A simulated rigid body.
    Dynamic = 2,
    /// A character controller's capsule, moved by its own sweeps.
    Controller = 3,
};

inline MotionKind motionKindOf(const btCollisionObject& object) {
    return static_cast<MotionKind>(object.getUserIndex());
}
inline void setMotionKind(btCollisionObject& object, MotionKind kind) {
    object.setUserIndex(static_cast<int>(kind));
}
inline bool isTriggerObject(const btCollisionObject& object) {
    return (object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

}  // namespace ragbox
