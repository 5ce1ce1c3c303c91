#pragma once
// The fire button ("Fire1") as the player's weapons read it. The left mouse button, a touch on
// FIRE and a controller's trigger fire at once. A press that a Control key starts (left
// control is a fire key too) is held back until that key is let go or kChordWait has passed,
// because Control is also the first key of Ctrl+Z and Ctrl+Y (undo, redo): a Z or Y pressed
// meanwhile drops the shot, so an undo never fires. A tap of Control alone fires as it is let go.
#include "platform/input/KeyCode.h"

namespace ragbox {

class Input;

class FireTrigger {
public:
    /// How long (unscaled seconds) a Control press may still become a chord.
    static constexpr float kChordWait = 0.2f;

    /// Reads the frame's input; call it once per frame tick, before pressed() and held().
    void update(const Input& input, double unscaledTime);
    /// The fire button went down this frame (or a held-back press was let through).
    bool pressed() const { return pressed_; }
    /// The fire button is held and let through.
    bool held() const { return state_ == State::Firing || pressed_; }

private:
    enum class State { Idle, Waiting, Firing, Dropped };

    static bool controlDown(const Input& input);
    static bool controlHeld(const Input& input);
    static bool chordKeyDown(const Input& input);
    void fire();

    State state_ = State::Idle;
    double waitingSince_ = 0;
    bool pressed_ = false;
};

}  // namespace ragbox
