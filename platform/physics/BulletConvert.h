#pragma once
// Conversions between the engine's GLM types and Bullet's. Both use the same handedness-free
// math (a quaternion turns vectors the same way in each), so only the storage differs.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "platform/math/Types.h"
#include "platform/physics/Pose.h"

namespace ragbox::bt {

inline btVector3 toBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vector3 fromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
inline btQuaternion toBt(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quaternion fromBt(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}
inline btTransform toBt(const Pose& p) {
    return btTransform(toBt(p.rotation), toBt(p.position));
}
inline Pose fromBt(const btTransform& t) {
    return Pose{fromBt(t.getOrigin()), fromBt(t.getRotation())};
}

}  // namespace ragbox::bt
