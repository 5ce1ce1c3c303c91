#pragma once
// A change of state an animator controller allows, and the tests on parameters that open it.
#include <optional>
#include <vector>

namespace ragbox {

/// One test on a parameter; every condition of a transition must hold.
struct TransitionCondition {
    /// Equals compares bools and ints; Trigger is true while the trigger is set.
    enum class Mode { Equals, NotEquals, Greater, Less, Trigger };
    int parameter = 0;  ///< Index into the controller's parameters.
    Mode mode = Mode::Equals;
    float threshold = 0;  ///< The value compared against (bools as 0 or 1).
};

/// From the state that owns it (or any state) to `target`.
struct AnimatorTransition {
    int target = 0;  ///< Index into the controller's states.
    std::vector<TransitionCondition> conditions;
    /// When set, the transition waits until the state has played this much of its clip
    /// (normalized time: 1 is one full cycle).
    std::optional<float> exitTime;
    /// Seconds over which the old pose fades into the new state's.
    float blend = 0.25f;
};

}  // namespace ragbox
