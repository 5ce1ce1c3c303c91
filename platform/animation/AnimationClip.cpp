#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace ragbox {
namespace {

// However long a frame, one event fires at most this often per frame, so a huge time step
// cannot flood the object with calls.
constexpr int kMaxOccurrencesPerFrame = 8;

}  // namespace

float AnimationClip::localTime(float playedSeconds) const {
    if (!loop_) return std::min(playedSeconds, length_);
    return std::fmod(std::max(playedSeconds, 0.0f), length_);
}

void AnimationClip::samplePose(float localTime, SkeletonPose& pose) const {
    for (const BoneTrack& track : tracks_) {
        BonePose& bone = pose[static_cast<size_t>(track.bone())];
        track.sample(localTime, bone.rotation, bone.position);
    }
}

int AnimationClip::occurrences(const AnimationEvent& event, float from, float to) const {
    if (!loop_) return (from < event.time && event.time <= std::min(to, length_)) ? 1 : 0;
    // Occurrences at or before x of the series time + k * length, k = 0, 1, ...
    auto upTo = [&](float x) {
        return x < event.time ? 0.0f : std::floor((x - event.time) / length_) + 1;
    };
    float count = upTo(to) - upTo(from);
    return static_cast<int>(std::clamp(count, 0.0f, float(kMaxOccurrencesPerFrame)));
}

}  // namespace ragbox
