/*
 * Runs one controller's state machine and turns its current clip into a pose. Each advance() plays
 * time and collects events in the current state, then may take a transition, then samples, so the
 * events come from the state being left and the pose from the state entered. The poses share the
 * controller's bone order, and state_ must index a state with a valid clip before anything is
 * sampled.
 */
#include "platform/animation/AnimatorPlayback.h"

#include <algorithm>
#include <cmath>

namespace ragbox {

AnimatorPlayback::AnimatorPlayback(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    for (const AnimatorParameter& p : controller_->parameters()) values_.push_back(p.defaultValue);
    // The poses need their size before enter() copies output_; the bones' real rest pose arrives
    // later through another setRestPose().
    setRestPose(SkeletonPose(controller_->bones().size()));
    enter(controller_->defaultState(), 0);
}

void AnimatorPlayback::setRestPose(const SkeletonPose& rest) {
    rest_ = rest;
    output_ = rest;
    fadeFrom_ = rest;
    samplePose();
}

const std::vector<AnimatorPlayback::FiredEvent>& AnimatorPlayback::advance(float seconds) {
    fired_.clear();
    seconds = std::max(seconds, 0.0f);
    playTime(seconds * currentState().speed);
    // Counted before takeTransition(), so a fade begun in this call starts at 0 and not with this
    // frame's time.
    blendElapsed_ += seconds;
    takeTransition();
    samplePose();
    return fired_;
}

void AnimatorPlayback::play(int state) {
    enter(state, 0);
    samplePose();
}

float AnimatorPlayback::normalizedTime() const {
    return float(cycles_) + stateTime_ / currentClip().length();
}

const AnimatorState& AnimatorPlayback::currentState() const {
    return controller_->states()[size_t(state_)];
}

const AnimationClip& AnimatorPlayback::currentClip() const {
    return controller_->clips()[size_t(currentState().clip)];
}

void AnimatorPlayback::enter(int state, float blend) {
    fadeFrom_ = output_;
    state_ = state;
    stateTime_ = 0;
    cycles_ = 0;
    fresh_ = true;
    blendElapsed_ = 0;
    blendDuration_ = blend;
}

// The time within the cycle stays small however long a state plays, so float precision
// never decays; whole cycles are counted apart.
void AnimatorPlayback::playTime(float seconds) {
    if (seconds <= 0) return;
    const AnimationClip& clip = currentClip();
    float from = fresh_ ? -1.0f : stateTime_;
    float to = stateTime_ + seconds;
    collectEvents(from, to);
    fresh_ = false;
    if (!clip.loop()) {
        stateTime_ = std::min(to, clip.length());
        return;
    }
    // With a 2 s clip at 1.5 s, playing 3 s makes to 4.5, so wraps is 2 and 0.5 s remain; if
    // cycles_ was 0, normalizedTime() is then 2.25.
    float wraps = std::floor(to / clip.length());
    cycles_ += int(wraps);
    stateTime_ = to - wraps * clip.length();
}

void AnimatorPlayback::collectEvents(float from, float to) {
    for (const AnimationEvent& event : currentClip().events()) {
        int count = currentClip().occurrences(event, from, to);
        if (count > 0) fired_.push_back({&event, count});
    }
}

void AnimatorPlayback::takeTransition() {
    const AnimatorTransition* transition = openTransition();
    if (!transition) return;
    for (const TransitionCondition& c : transition->conditions) {
        // Just the triggers that the taken transition tests are cleared; others stay set for later
        // frames.
        if (c.mode == TransitionCondition::Mode::Trigger) values_[size_t(c.parameter)] = 0;
    }
    enter(transition->target, transition->blend);
}

const AnimatorTransition* AnimatorPlayback::openTransition() const {
    for (const AnimatorTransition& t : controller_->anyState()) {
        // The current state is skipped, or an any-state transition whose conditions stay true
        // would restart it every frame.
        if (t.target != state_ && isOpen(t)) return &t;
    }
    for (const AnimatorTransition& t : currentState().transitions) {
        if (isOpen(t)) return &t;
    }
    return nullptr;
}

bool AnimatorPlayback::isOpen(const AnimatorTransition& transition) const {
    // A clip that does not loop stops at normalized time 1, so an exit time above 1 never opens
    // there.
    if (transition.exitTime && normalizedTime() < *transition.exitTime) return false;
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const TransitionCondition& c) { return holds(c); });
}

bool AnimatorPlayback::holds(const TransitionCondition& condition) const {
    float value = values_[size_t(condition.parameter)];
    switch (condition.mode) {
        case TransitionCondition::Mode::Equals:
            return value == condition.threshold;
        case TransitionCondition::Mode::NotEquals:
            return value != condition.threshold;
        case TransitionCondition::Mode::Greater:
            return value > condition.threshold;
        case TransitionCondition::Mode::Less:
            return value < condition.threshold;
        case TransitionCondition::Mode::Trigger:
            return value != 0;
    }
    return false;
}

void AnimatorPlayback::samplePose() {
    // Starting from rest_ gives channels without keys in this clip their rest value, not what the
    // last state left.
    target_ = rest_;
    currentClip().samplePose(currentClip().localTime(stateTime_), target_);
    if (!inTransition()) {
        output_ = target_;
        return;
    }
    blendPoses(fadeFrom_, target_, blendElapsed_ / blendDuration_, output_);
}

}  // namespace ragbox
