#pragma once
// The held / went-down / went-up state of one key or button across frames.

namespace ragbox {

/// One on/off input (a key, a mouse button, a directly pressed virtual button). It makes at
/// most one transition per frame: a press and release that arrive in the same frame show as
/// down (and held) in that frame and up in the next, so a quick tap is never lost.
class SwitchState {
public:
    /// What became of a reported press or release.
    enum class Outcome {
        Applied,    ///< The state changed in this frame.
        Redundant,  ///< It was already in that state (a key repeat); nothing to do.
        Deferred,   ///< It must wait for the next frame; the caller carries it over.
    };

    /// Forgets last frame's edges; called at the start of every frame before any event.
    void beginFrame();
    /// Applies a press (`pressed` true) or a release reported by a source.
    Outcome report(bool pressed);
    /// Releases without an up edge (focus lost).
    void reset() { *this = SwitchState{}; }

    /// True while held down, including the frame in which it went down.
    bool held() const { return held_; }
    /// True only in the frame in which it went down.
    bool wentDown() const { return wentDown_; }
    /// True only in the frame in which it was released.
    bool wentUp() const { return wentUp_; }

private:
    bool held_ = false;
    bool wentDown_ = false;
    bool wentUp_ = false;
    // Set once something was deferred this frame, so that later reports keep their order
    // behind it (down-up-down in one frame must not collapse into a single press).
    bool blocked_ = false;
};

}  // namespace ragbox
