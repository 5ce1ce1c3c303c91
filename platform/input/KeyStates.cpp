/*
 * Keeps one switch state per key code and forwards frame starts, resets and reports to it. The two
 * whole-table questions stop at the first match, so they cost most when nothing matches.
 */
#include "platform/input/KeyStates.h"

#include <algorithm>

namespace ragbox {

void KeyStates::beginFrame() {
    for (SwitchState& state : states_) state.beginFrame();
}

void KeyStates::reset() {
    for (SwitchState& state : states_) state.reset();
}

SwitchState::Outcome KeyStates::report(KeyCode key, bool pressed) {
    return states_[keyIndex(key)].report(pressed);
}

bool KeyStates::anyHeld() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s.held(); });
}

bool KeyStates::anyWentDown() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s.wentDown(); });
}

}  // namespace ragbox
