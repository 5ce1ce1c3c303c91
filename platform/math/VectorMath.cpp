/*
 * Does vector and scalar arithmetic in single precision, with guards where a zero length, an
 * out-of-range weight or a rounding error would spoil the result. The functions keep no state of
 * their own; smoothDamp stores its speed in the caller's variable. The cyclic helpers build on
 * repeat(): deltaAngle and pingPong fold their input through it, and lerpAngle goes through
 * deltaAngle.
 */
#include "platform/math/VectorMath.h"

#include <algorithm>
#include <cmath>

namespace ragbox::vec {

Vector3 normalized(const Vector3& v) {
    float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector3(0);
}

Vector3 clampMagnitude(const Vector3& v, float maxLength) {
    float length = glm::length(v);
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

Vector3 moveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    Vector3 delta = target - current;
    float distance = glm::length(delta);
    // The zero test matters for a negative maxDistance, where the first test fails at distance 0
    // and the division below would give NaN.
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta / distance * maxDistance;
}

Vector3 lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

float angle(const Vector3& from, const Vector3& to) {
    float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1 for parallel vectors, and acos would then return
    // NaN.
    float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29577951308232f;
}

float signedAngle(const Vector3& from, const Vector3& to, const Vector3& axisVector) {
    float unsignedAngle = angle(from, to);
    // The cross product only supplies the sign: right to up about forward gives (0, 0, 1), so +90.
    // A zero dot product counts as positive.
    float sign = glm::dot(axisVector, glm::cross(from, to)) < 0 ? -1.0f : 1.0f;
    return unsignedAngle * sign;
}

Vector3 projectOnPlane(const Vector3& v, const Vector3& normal) {
    return v - project(v, normal);
}

Vector3 project(const Vector3& v, const Vector3& onto) {
    float squared = glm::dot(onto, onto);
    return squared < 1e-15f ? Vector3(0) : onto * (glm::dot(v, onto) / squared);
}

Vector3 reflect(const Vector3& direction, const Vector3& normal) {
    return direction - 2.0f * glm::dot(direction, normal) * normal;
}

bool isFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace ragbox::vec

namespace ragbox::scalar {

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}

float inverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : clamp01((v - a) / (b - a));
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float repeat(float t, float length) {
    // floor, unlike truncation, brings negatives into range: t = -90 with length 360 gives -90 +
    // 360 = 270.
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float deltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 repeats to 20; from 10 to 350 it is 340, which becomes
    // -20.
    float delta = repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float lerpAngle(float a, float b, float t) {
    return a + deltaAngle(a, b) * clamp01(t);
}

float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float pingPong(float t, float length) {
    t = repeat(t, length * 2.0f);
    return length - std::abs(t - length);
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    // Critically damped spring approximated as in Game Programming Gems 4, ch. 1.10.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float maxChange = maxSpeed * smoothTime;
    float change = std::clamp(current - target, -maxChange, maxChange);
    // A gap wider than maxSpeed * smoothTime makes the spring aim at a nearer point: from 0 to 100
    // with maxChange 10, change is -10 and limitedTarget is 10.
    float limitedTarget = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = limitedTarget + (change + temp) * decay;
    // Tested against the real target, not the limited one: a step that passes it lands on it and
    // loses its velocity.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

}  // namespace ragbox::scalar
