/*
 * Lets a switch change once per frame by testing the edge flags before it accepts a report.
 */
#include "platform/input/SwitchState.h"

namespace ragbox {

void SwitchState::beginFrame() {
    wentDown_ = false;
    wentUp_ = false;
    blocked_ = false;
}

SwitchState::Outcome SwitchState::report(bool pressed) {
    // Tested before redundancy: after down and up in one frame, a second down equals held_ but
    // must wait behind the up.
    if (blocked_) return Outcome::Deferred;
    if (pressed == held_) return Outcome::Redundant;
    if (wentDown_ || wentUp_) {
        blocked_ = true;
        return Outcome::Deferred;
    }
    held_ = pressed;
    wentDown_ = pressed;
    wentUp_ = !pressed;
    return Outcome::Applied;
}

}  // namespace ragbox
