#pragma once
// A seeded random player for long runs: it holds movement keys, looks around, fires, switches
// weapons, jumps, reloads, slows time, drags bodies with the pointer and taps the screen, all
// as input events through the real facade. It never presses Escape, so the cursor stays
// locked and no menu takes the run out of the level. Given an aim hint it also hunts: it turns
// the view onto a target the hint picks, by pointer motion alone, and fires on it.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "platform/input/InputSource.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Types.h"

namespace ragbox::test {

class MonkeyInput : public InputSource {
public:
    /// How many of each kind of act the monkey has begun, for the run's report.
    struct Tally {
        int walks = 0, looks = 0, bursts = 0, switches = 0, jumps = 0, reloads = 0;
        int slowMotions = 0, drags = 0, taps = 0, hunts = 0;
    };

    /// The view's remaining turn onto a target, in degrees (x to the right, y up), or none
    /// when there is nothing to aim at; `pickNew` asks for a new target.
    using AimHint = std::function<std::optional<Vector2>(bool pickNew)>;
    /// Whether the monkey may touch or click the screen at a point (pixels, bottom left).
    using MayPress = std::function<bool(Vector2)>;

    MonkeyInput(uint64_t seed, Vector2 screenSize, AimHint aimHint = {}, MayPress mayPress = {});

    void poll(InputFrame& frame) override;
    const Tally& tally() const { return tally_; }

private:
    /// What the monkey does with its hands until `until` (unscaled seconds).
    enum class Act { Walk, Look, Burst, Drag, Hunt, Idle };

    void startAct(InputFrame& frame);
    void continueAct(InputFrame& frame);
    void endAct(InputFrame& frame);
    void hunt(InputFrame& frame);
    void quickPresses(InputFrame& frame);
    void holdMovement(InputFrame& frame);
    void releaseHeld(InputFrame& frame);
    void hold(InputFrame& frame, KeyCode key);
    void tap(InputFrame& frame, KeyCode key);
    bool tapScreen(InputFrame& frame);
    /// A random point where the monkey may press, or none after a few tries.
    std::optional<Vector2> pressPoint();
    float uniform(float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(random_);
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

    std::mt19937_64 random_;
    Vector2 screen_;
    AimHint aimHint_;
    MayPress mayPress_;
    bool firing_ = false;
    Act act_ = Act::Idle;
    double until_ = 0;
    Vector2 lookRate_{0};  // pixels per second while looking
    Vector2 dragAt_{0};
    Vector2 dragRate_{0};
    float pitch_ = 0;  // pixels of vertical look so far, kept near level
    std::vector<KeyCode> held_;
    Tally tally_;
};

}  // namespace ragbox::test
