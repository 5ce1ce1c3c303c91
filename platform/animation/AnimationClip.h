#pragma once
// A procedural clip: keyframed bones over a length of time, and events at moments of it.
#include <string>
#include <vector>

#include "platform/animation/AnimationEvent.h"
#include "platform/animation/BoneTrack.h"
#include "platform/animation/SkeletonPose.h"

namespace ragbox {

class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop)
        : name_(std::move(name)), length_(length), loop_(loop) {}

    const std::string& name() const { return name_; }
    /// Seconds of one cycle (always above 0).
    float length() const { return length_; }
    /// A looping clip starts again after each cycle; another one holds its last pose.
    bool loop() const { return loop_; }
    std::vector<BoneTrack>& tracks() { return tracks_; }
    const std::vector<BoneTrack>& tracks() const { return tracks_; }
    std::vector<AnimationEvent>& events() { return events_; }
    const std::vector<AnimationEvent>& events() const { return events_; }

    /// The moment of the clip reached after playing `playedSeconds` from its start.
    float localTime(float playedSeconds) const;
    /// Writes the bones this clip animates at `localTime` into `pose` (others stay).
    void samplePose(float localTime, SkeletonPose& pose) const;
    /// How many times `event` falls in the played interval (from, to]; `from` below 0 counts
    /// an event at the very start.
    int occurrences(const AnimationEvent& event, float from, float to) const;

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<BoneTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

}  // namespace ragbox
