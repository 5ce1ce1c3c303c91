#pragma once
// The engine's numeric types. Space is Y up, Z forward, X right (left-handed); angles at the
// API are degrees; everything is single precision.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ragbox {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// Linear RGBA colour, each channel nominally in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

/// A set of physics layers as a bit mask; -1 (all bits) means every layer.
struct LayerMask {
    int value = -1;
    bool contains(int layer) const { return (value >> layer) & 1; }
    friend bool operator==(const LayerMask&, const LayerMask&) = default;
};

inline constexpr int kLayerCount = 32;
inline constexpr int kIgnoreRaycastLayer = 2;
/// The default query mask: every layer except the ignore-raycast layer.
inline constexpr LayerMask kDefaultRaycastLayers{~(1 << kIgnoreRaycastLayer)};

namespace axis {
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 forward{0, 0, 1};
}  // namespace axis

inline const Quaternion kIdentityRotation{1, 0, 0, 0};

}  // namespace ragbox
