#include "platform/math/Rotation.h"

#include <algorithm>
#include <cmath>

#include "platform/math/VectorMath.h"

namespace ragbox::rotation {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

float wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // fmod of a value just below 360 can round up to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion angleAxis(float degrees, const Vector3& axisVector) {
    float length = glm::length(axisVector);
    if (length < 1e-12f || !std::isfinite(length)) return kIdentityRotation;
    return glm::angleAxis(degrees * kDegToRad, axisVector / length);
}

Quaternion fromEuler(const Vector3& degrees) {
    return angleAxis(degrees.y, axis::up) * angleAxis(degrees.x, axis::right) *
           angleAxis(degrees.z, axis::forward);
}

Vector3 toEuler(const Quaternion& input) {
    Quaternion q = normalized(input);
    // Rows of the rotation matrix R = Ry * Rx * Rz give the angles directly:
    // R[2][1] (row 1, column 2 in math notation) = -sin(x).
    float sinX = -2.0f * (q.y * q.z - q.w * q.x);
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.9999995f) {
        y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    } else {
        // Gimbal lock: only y + z (or y - z) is defined; put it all in y.
        y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        z = 0.0f;
    }
    return {wrap360(x * kRadToDeg), wrap360(y * kRadToDeg), wrap360(z * kRadToDeg)};
}

Quaternion lookRotation(const Vector3& forward, const Vector3& up) {
    float length = glm::length(forward);
    if (length < 1e-12f || !std::isfinite(length)) return kIdentityRotation;
    Vector3 f = forward / length;
    Vector3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Looking straight along `up`: the top of the view tilts towards -Z when looking up
        // and +Z when looking down, which keeps right = +X for the world's up axis.
        Vector3 alternativeUp = glm::dot(f, up) > 0 ? -axis::forward : axis::forward;
        r = glm::cross(alternativeUp, f);
        if (glm::length(r) < 1e-6f) r = glm::cross(axis::up, f);
    }
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);
    return normalized(glm::quat_cast(basis));
}

Quaternion fromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = vec::normalized(from), b = vec::normalized(to);
    if (a == Vector3(0) || b == Vector3(0)) return kIdentityRotation;
    float cosine = glm::dot(a, b);
    if (cosine < -0.999999f) {
        Vector3 perpendicular = glm::cross(axis::right, a);
        if (glm::length(perpendicular) < 1e-6f) perpendicular = glm::cross(axis::up, a);
        return angleAxis(180.0f, perpendicular);
    }
    Vector3 c = glm::cross(a, b);
    return normalized(Quaternion(1.0f + cosine, c.x, c.y, c.z));
}

float angle(const Quaternion& a, const Quaternion& b) {
    float d = std::min(std::abs(glm::dot(normalized(a), normalized(b))), 1.0f);
    return 2.0f * std::acos(d) * kRadToDeg;
}

Quaternion slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    Quaternion target = glm::dot(a, b) < 0 ? -b : b;
    return normalized(glm::slerp(a, target, t));
}

Quaternion lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    Quaternion target = glm::dot(a, b) < 0 ? -b : b;
    return normalized(a * (1.0f - t) + target * t);
}

Quaternion rotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float total = angle(from, to);
    if (total < 1e-4f) return to;
    return glm::slerp(from, glm::dot(from, to) < 0 ? -to : to, std::min(1.0f, maxDegrees / total));
}

Quaternion inverse(const Quaternion& q) {
    return glm::conjugate(normalized(q));
}

Quaternion normalized(const Quaternion& q) {
    float length = std::sqrt(glm::dot(q, q));
    if (length < 1e-12f || !std::isfinite(length)) return kIdentityRotation;
    return q / length;
}

}  // namespace ragbox::rotation
