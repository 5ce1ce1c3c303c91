/*
 * Merges bound keys and the direct switch into one held state per frame.
 */
#include "platform/input/VirtualButton.h"

#include <algorithm>

namespace ragbox {

void VirtualButton::update(const KeyStates& keys) {
    // Saved before held_ is overwritten; the other order would lose both edges.
    heldBefore_ = held_;
    held_ = direct_.held() || anyKeyHeld(keys);
}

void VirtualButton::reset() {
    direct_.reset();
    held_ = false;
    heldBefore_ = false;
}

bool VirtualButton::anyKeyHeld(const KeyStates& keys) const {
    return std::any_of(keys_.begin(), keys_.end(), [&](KeyCode key) { return keys.held(key); });
}

}  // namespace ragbox
