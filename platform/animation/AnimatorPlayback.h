#pragma once
// The running state machine of one animator: parameter values, the current state and its
// time, the cross-fade of a transition, and the pose that results.
#include <memory>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/SkeletonPose.h"

namespace ragbox {

/// A transition fades from the pose shown at the moment it is taken (frozen) into the live
/// pose of the new state over its blend time, so a transition taken during another one
/// starts smoothly from wherever the bones are.
class AnimatorPlayback {
public:
    /// An event that fell due during advance(), and how many of its cycles passed.
    struct FiredEvent {
        const AnimationEvent* event;
        int count;
    };

    explicit AnimatorPlayback(std::shared_ptr<const AnimatorController> controller);

    const AnimatorController& controller() const { return *controller_; }
    /// Parameter values by the controller's parameter index (bools and triggers 0 or 1).
    std::vector<float>& values() { return values_; }
    const std::vector<float>& values() const { return values_; }

    /// Sets the pose used for bones that the current clip does not animate.
    void setRestPose(const SkeletonPose& rest);
    /// Plays `seconds` (already scaled by the animator's speed) and takes at most one
    /// transition; returns the events the current state passed, in clip order.
    const std::vector<FiredEvent>& advance(float seconds);
    /// The pose after the last advance().
    const SkeletonPose& pose() const { return output_; }

    /// Jumps to `state` at its start, without a fade.
    void play(int state);
    int state() const { return state_; }
    /// Cycles played of the current state's clip (1.5 = one and a half).
    float normalizedTime() const;
    bool inTransition() const { return blendDuration_ > 0 && blendElapsed_ < blendDuration_; }

private:
    const AnimatorState& currentState() const;
    const AnimationClip& currentClip() const;
    void enter(int state, float blend);
    void playTime(float seconds);
    void collectEvents(float from, float to);
    void takeTransition();
    const AnimatorTransition* openTransition() const;
    bool isOpen(const AnimatorTransition& transition) const;
    bool holds(const TransitionCondition& condition) const;
    void samplePose();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    int state_ = 0;
    float stateTime_ = 0;  // seconds into the current cycle
    int cycles_ = 0;       // whole cycles of a looping clip played
    bool fresh_ = true;    // nothing played since entering: an event at 0 is still due
    float blendElapsed_ = 0;
    float blendDuration_ = 0;
    SkeletonPose rest_;
    SkeletonPose fadeFrom_;
    SkeletonPose target_;
    SkeletonPose output_;
    std::vector<FiredEvent> fired_;
};

}  // namespace ragbox
