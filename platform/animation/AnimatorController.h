#pragma once
// A loaded controller file (docs/animation.md): parameters, clips, states and transitions.
// Immutable once loaded and shared by every animator that names it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorParameter.h"
#include "platform/animation/AnimatorState.h"

namespace ragbox {

/// A bone some clip of the controller animates, by path below the animator's object, and
/// which of its channels are animated (the others are never written).
struct AnimatedBone {
    std::string path;
    bool rotation = false;
    bool position = false;
};

class AnimatorController {
public:
    explicit AnimatorController(std::string file) : file_(std::move(file)) {}

    /// The file the controller came from, for messages.
    const std::string& file() const { return file_; }
    std::vector<AnimatorParameter>& parameters() { return parameters_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    std::vector<AnimatedBone>& bones() { return bones_; }
    const std::vector<AnimatedBone>& bones() const { return bones_; }
    std::vector<AnimationClip>& clips() { return clips_; }
    const std::vector<AnimationClip>& clips() const { return clips_; }
    std::vector<AnimatorState>& states() { return states_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    /// Transitions checked from every state before the state's own.
    std::vector<AnimatorTransition>& anyState() { return anyState_; }
    const std::vector<AnimatorTransition>& anyState() const { return anyState_; }
    int defaultState() const { return defaultState_; }
    void setDefaultState(int state) { defaultState_ = state; }

    /// Index of the named parameter, state or clip, or -1.
    int findParameter(std::string_view name) const;
    int findState(std::string_view name) const;
    int findClip(std::string_view name) const;
    /// Index of the bone with this path, added if new.
    int bone(const std::string& path);

private:
    std::string file_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatedBone> bones_;
    std::vector<AnimationClip> clips_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> anyState_;
    int defaultState_ = 0;
};

}  // namespace ragbox
