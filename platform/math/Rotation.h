#pragma once
// Rotation helpers in the engine's conventions: degrees at the API, Euler angles applied
// Z first, then X, then Y, and positive angles turning clockwise when looking along the axis
// (left-handed), so a positive X rotation pitches the forward axis down.
#include "platform/math/Types.h"

namespace ragbox::rotation {

/// Rotation from Euler angles in degrees (applied Z, then X, then Y).
Quaternion fromEuler(const Vector3& degrees);
/// Euler angles in degrees, each in [0, 360), that fromEuler maps back to `q`.
Vector3 toEuler(const Quaternion& q);
/// Rotation of `degrees` about `axis` (need not be unit length; zero gives identity).
Quaternion angleAxis(float degrees, const Vector3& axis);
/// Rotation whose forward axis is `forward` and whose up axis is as close to `up` as possible.
/// A zero forward gives identity; a forward parallel to up picks a stable right axis.
Quaternion lookRotation(const Vector3& forward, const Vector3& up = axis::up);
/// Shortest rotation taking direction `from` onto direction `to`.
Quaternion fromToRotation(const Vector3& from, const Vector3& to);
/// Angle in degrees between two rotations, in [0, 180].
float angle(const Quaternion& a, const Quaternion& b);
/// Spherical interpolation with t clamped to [0, 1], along the shorter arc.
Quaternion slerp(const Quaternion& a, const Quaternion& b, float t);
/// Normalised linear interpolation with t clamped to [0, 1].
Quaternion lerp(const Quaternion& a, const Quaternion& b, float t);
/// Turns `from` towards `to` by at most `maxDegrees` (negative turns away).
Quaternion rotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
/// The inverse of a unit rotation.
Quaternion inverse(const Quaternion& q);
/// Re-normalises, returning identity for a zero or non-finite quaternion.
Quaternion normalized(const Quaternion& q);

}  // namespace ragbox::rotation
