/*
 * Turns a source's position into left and right gains: a distance law sets the loudness, the
 * direction lowers the far ear, and the blend moves the result towards plain unit gain.
 */
#include "platform/audio/StereoGain.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace ragbox {

float distanceAttenuation(float distance, float minDistance, float maxDistance) {
    float nearest = std::max(minDistance, 0.001f);
    float farthest = std::max(maxDistance, nearest);
    return nearest / std::clamp(distance, nearest, farthest);
}

float linearAttenuation(float distance, float minDistance, float maxDistance) {
    float nearest = std::max(minDistance, 0.0f);
    float farthest = std::max(maxDistance, nearest);
    // Returning here first also covers equal limits, where the division below would be by zero.
    // With limits 2 and 10, distance 4 gives 1 - 2 / 8 = 0.75.
    if (distance <= nearest) return 1;
    if (distance >= farthest) return 0;
    return 1 - (distance - nearest) / (farthest - nearest);
}

StereoGain spatialGain(const Vector3& position, const SpatialSettings& settings,
                       const ListenerPose& listener) {
    float blend = std::clamp(settings.spatialBlend, 0.0f, 1.0f);
    if (blend == 0) return {};
    Vector3 offset = position - listener.position;
    float distance = glm::length(offset);
    // Too close to the listener there is no usable direction, so the sound stays centred instead
    // of dividing by almost zero.
    float pan = distance > 1e-4f ? glm::dot(offset / distance, listener.right) : 0.0f;
    float gain = settings.rolloffMode == RolloffMode::Linear
                     ? linearAttenuation(distance, settings.minDistance, settings.maxDistance)
                     : distanceAttenuation(distance, settings.minDistance, settings.maxDistance);
    float left = gain * std::min(1.0f, 1.0f - kPanDepth * pan);
    float right = gain * std::min(1.0f, 1.0f + kPanDepth * pan);
    return {1 + (left - 1) * blend, 1 + (right - 1) * blend};
}

}  // namespace ragbox
