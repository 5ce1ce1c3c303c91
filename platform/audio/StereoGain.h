#pragma once
// Per-ear gains of one source, and the distance law that makes them.
//
// Attenuation is inverse distance by default: 1 up to minDistance, minDistance / d beyond it,
// held at its value at maxDistance from there on (the sound gets no quieter past maxDistance).
// The linear law instead falls from 1 at minDistance to silence at maxDistance, for small
// sounds (a fuse's click) that must not carry across a level at all. Panning is
// a balance law that only ever lowers the far ear: a source straight to the listener's right
// keeps the right ear at 1 and takes the left to 1 - kPanDepth. spatialBlend mixes between the
// unattenuated, centred sound (0) and the fully spatial one (1).
#include <array>
#include <string_view>
#include <utility>

#include "platform/core/FieldCodec.h"
#include "platform/math/Types.h"

namespace ragbox {

struct StereoGain {
    float left = 1;
    float right = 1;

    StereoGain scaled(float gain) const { return {left * gain, right * gain}; }
    friend bool operator==(const StereoGain&, const StereoGain&) = default;
};

/// Where the listener is and which way its right ear points.
struct ListenerPose {
    Vector3 position{0};
    Vector3 right{1, 0, 0};
};

/// How loudness falls with distance (see above).
enum class RolloffMode { Logarithmic, Linear };

template <>
struct EnumNames<RolloffMode> {
    static constexpr std::array<std::pair<RolloffMode, std::string_view>, 2> entries{{
        {RolloffMode::Logarithmic, "Logarithmic"},
        {RolloffMode::Linear, "Linear"},
    }};
};

/// The settings of a source that place it in space.
struct SpatialSettings {
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    RolloffMode rolloffMode = RolloffMode::Logarithmic;
};

/// How far the far ear drops for a source fully to one side.
inline constexpr float kPanDepth = 0.6f;

/// Inverse-distance attenuation (see above) at `distance`.
float distanceAttenuation(float distance, float minDistance, float maxDistance);
/// Linear attenuation (see above) at `distance`: 1 to minDistance, 0 from maxDistance on.
float linearAttenuation(float distance, float minDistance, float maxDistance);
/// Ear gains of a source at `position` heard from `listener`.
StereoGain spatialGain(const Vector3& position, const SpatialSettings& settings,
                       const ListenerPose& listener);

}  // namespace ragbox
