#pragma once
// The state of every key and mouse button.
#include <array>

#include "platform/input/KeyCode.h"
#include "platform/input/SwitchState.h"

namespace ragbox {

/// One SwitchState per key code.
class KeyStates {
public:
    /// Forgets last frame's edges of every key.
    void beginFrame();
    /// Releases every key without up edges (focus lost).
    void reset();
    /// Applies a press or release of `key`; see SwitchState::report.
    SwitchState::Outcome report(KeyCode key, bool pressed);
    /// Makes `key` read as released, without edges, in this copy of the states.
    void withhold(KeyCode key) { states_[keyIndex(key)] = SwitchState{}; }

    /// Whether `key` is held this frame.
    bool held(KeyCode key) const { return states_[keyIndex(key)].held(); }
    /// Whether `key` went down this frame.
    bool wentDown(KeyCode key) const { return states_[keyIndex(key)].wentDown(); }
    /// Whether `key` was released this frame.
    bool wentUp(KeyCode key) const { return states_[keyIndex(key)].wentUp(); }
    /// Whether any key or mouse button is held.
    bool anyHeld() const;
    /// Whether any key or mouse button went down this frame.
    bool anyWentDown() const;

private:
    std::array<SwitchState, kKeyCodeCount> states_{};
};

}  // namespace ragbox
