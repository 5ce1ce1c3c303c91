#pragma once
// Vector operations beyond GLM's, with the engine's guards for zero-length input.
#include "platform/math/Types.h"

namespace ragbox::vec {

/// Unit vector in the direction of `v`, or zero when `v` is (nearly) zero.
Vector3 normalized(const Vector3& v);
/// `v` shortened to at most `maxLength`.
Vector3 clampMagnitude(const Vector3& v, float maxLength);
/// Moves `current` towards `target` by at most `maxDistance`, never overshooting.
Vector3 moveTowards(const Vector3& current, const Vector3& target, float maxDistance);
/// Linear interpolation with t clamped to [0, 1].
Vector3 lerp(const Vector3& a, const Vector3& b, float t);
/// Unsigned angle in degrees between two directions, in [0, 180].
float angle(const Vector3& from, const Vector3& to);
/// Signed angle in degrees from `from` to `to` about `axis` (clockwise looking along it).
float signedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
/// `v` with its component along `normal` removed.
Vector3 projectOnPlane(const Vector3& v, const Vector3& normal);
/// Component of `v` along `onto`.
Vector3 project(const Vector3& v, const Vector3& onto);
/// Reflection of `direction` off a surface with unit `normal`.
Vector3 reflect(const Vector3& direction, const Vector3& normal);
/// True when every component is finite.
bool isFinite(const Vector3& v);

}  // namespace ragbox::vec

namespace ragbox::scalar {

float clamp01(float v);
float lerp(float a, float b, float t);
float inverseLerp(float a, float b, float v);
float moveTowards(float current, float target, float maxDelta);
/// Shortest signed difference between two angles in degrees, in (-180, 180].
float deltaAngle(float current, float target);
/// Interpolates angles in degrees along the shorter way round.
float lerpAngle(float a, float b, float t);
/// Hermite smooth step between `from` and `to` for t in [0, 1].
float smoothStep(float from, float to, float t);
/// Repeats `t` into [0, length).
float repeat(float t, float length);
/// Bounces `t` back and forth in [0, length].
float pingPong(float t, float length);
/// Damped spring towards `target`; `velocity` carries state between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);

}  // namespace ragbox::scalar
