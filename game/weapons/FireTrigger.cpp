/*
 * Sorts each press of the fire button into fire now, wait or drop, as a small state machine
 * stepped by update(). A press starts from Idle; one begun by Control may pass through Waiting,
 * and letting the button go leads back to Idle.
 */
#include "game/weapons/FireTrigger.h"

#include "platform/input/Input.h"

namespace ragbox {
namespace {
constexpr const char* kFire = "Fire1";
constexpr int kLeftButton = 0;
}  // namespace

bool FireTrigger::controlDown(const Input& input) {
    return input.getKeyDown(KeyCode::LeftControl) || input.getKeyDown(KeyCode::RightControl);
}

bool FireTrigger::controlHeld(const Input& input) {
    return input.getKey(KeyCode::LeftControl) || input.getKey(KeyCode::RightControl) ||
           controlDown(input);
}

bool FireTrigger::chordKeyDown(const Input& input) {
    return input.getKeyDown(KeyCode::Z) || input.getKeyDown(KeyCode::Y);
}

void FireTrigger::fire() {
    state_ = State::Firing;
    pressed_ = true;
}

void FireTrigger::update(const Input& input, double unscaledTime) {
    pressed_ = false;
    const bool down = input.getButtonDown(kFire);
    // A press and release within one frame may show only in the down flag, so either one counts as
    // held.
    const bool held = input.getButton(kFire) || down;
    const bool clicked = input.getMouseButtonDown(kLeftButton);
    if (state_ == State::Idle && held) {
        // Already held when first seen (a weapon taken in hand mid-press) fires on as held.
        if (!down) {
            // pressed_ stays false here, so held() reports the button but pressed() reports no new
            // press.
            state_ = State::Firing;
        } else if (controlDown(input) && !clicked) {
            state_ = State::Waiting;
            waitingSince_ = unscaledTime;
        } else {
            fire();
        }
    }
    // Not an else branch: a press that has just begun to wait is judged in the same frame, so
    // Control and Z going down together already drop the shot.
    if (state_ == State::Waiting) {
        if (chordKeyDown(input) && controlHeld(input)) {
            state_ = State::Dropped;
        } else if (clicked || !input.getButton(kFire) ||
                   unscaledTime - waitingSince_ >= kChordWait) {
            // Control held from 1.0 s fires in the first frame at least 0.2 s later, unless Z or Y
            // comes before that.
            fire();
        }
    }
    // After a dropped shot a mouse click still fires, even while Control stays down.
    if (state_ == State::Dropped && clicked) fire();
    if (!held && state_ != State::Waiting) state_ = State::Idle;
}

}  // namespace ragbox
