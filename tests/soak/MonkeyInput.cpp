#include "MonkeyInput.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/input/InputFrame.h"

namespace ragbox::test {
namespace {

// Chances per second of the short presses that come on top of whatever the hands are doing.
constexpr double kJumpsPerSecond = 0.25;
constexpr double kSwitchesPerSecond = 0.12;
constexpr double kReloadsPerSecond = 0.1;
constexpr double kSlowMotionsPerSecond = 0.03;
constexpr double kTapsPerSecond = 0.2;
// Vertical look beyond this many pixels is steered back, so the view does not stay on the
// sky or the floor for minutes.
constexpr float kPitchLimit = 250;
// Hunting turns the view by this share of the remaining angle per frame, in pixels per degree
// (the look turns 0.2 degrees per pixel by default, so this closes half the gap each frame),
// and opens fire once the view is within kOnTarget degrees.
constexpr float kAimGain = 2.5f;
constexpr float kOnTarget = 3;

}  // namespace

MonkeyInput::MonkeyInput(uint64_t seed, Vector2 screenSize, AimHint aimHint, MayPress mayPress)
    : random_(seed),
      screen_(screenSize),
      aimHint_(std::move(aimHint)),
      mayPress_(std::move(mayPress)) {}

void MonkeyInput::poll(InputFrame& frame) {
    if (frame.unscaledTime() >= until_) {
        endAct(frame);
        startAct(frame);
    }
    continueAct(frame);
    quickPresses(frame);
}

void MonkeyInput::startAct(InputFrame& frame) {
    static constexpr Act kActs[] = {Act::Walk,  Act::Walk, Act::Walk, Act::Look, Act::Look,
                                    Act::Burst, Act::Drag, Act::Hunt, Act::Hunt, Act::Idle};
    act_ = kActs[std::uniform_int_distribution<int>(0, 9)(random_)];
    if (act_ == Act::Hunt && !(aimHint_ && aimHint_(true))) act_ = Act::Burst;
    std::optional<Vector2> dragStart = act_ == Act::Drag ? pressPoint() : std::nullopt;
    if (act_ == Act::Drag && !dragStart) act_ = Act::Idle;
    until_ = frame.unscaledTime() + uniform(0.3f, 3.0f);
    lookRate_ = Vector2(uniform(-400, 400), uniform(-150, 150));
    if (pitch_ > kPitchLimit) lookRate_.y = -std::abs(lookRate_.y);
    if (pitch_ < -kPitchLimit) lookRate_.y = std::abs(lookRate_.y);
    switch (act_) {
        case Act::Walk:
            holdMovement(frame);
            ++tally_.walks;
            break;
        case Act::Look:
            ++tally_.looks;
            break;
        case Act::Burst:
            frame.buttonDown("Fire1");
            ++tally_.bursts;
            break;
        case Act::Drag:
            dragAt_ = *dragStart;
            dragRate_ = Vector2(uniform(-300, 300), uniform(-300, 300));
            frame.pointerMovedTo(dragAt_);
            frame.mouseButtonDown(0);
            ++tally_.drags;
            break;
        case Act::Hunt:
            ++tally_.hunts;
            break;
        case Act::Idle:
            break;
    }
}

void MonkeyInput::continueAct(InputFrame& frame) {
    const float dt = frame.unscaledDeltaTime();
    if (act_ == Act::Drag) {
        // A drag stops short of anything it may not press, so it never lets go over a button.
        Vector2 next = glm::clamp(dragAt_ + dragRate_ * dt, Vector2(0), screen_);
        if (!mayPress_ || mayPress_(next)) dragAt_ = next;
        frame.pointerMovedTo(dragAt_);
        return;
    }
    if (act_ == Act::Idle) return;
    if (act_ == Act::Hunt) {
        hunt(frame);
        return;
    }
    // Walking and firing look around more slowly than looking does.
    Vector2 delta = lookRate_ * dt * (act_ == Act::Look ? 1.0f : 0.3f);
    pitch_ += delta.y;
    frame.pointerMovedBy(delta);
}

void MonkeyInput::endAct(InputFrame& frame) {
    if (act_ == Act::Burst || firing_) frame.buttonUp("Fire1");
    firing_ = false;
    if (act_ == Act::Drag) frame.mouseButtonUp(0);
    releaseHeld(frame);
}

void MonkeyInput::hunt(InputFrame& frame) {
    std::optional<Vector2> error = aimHint_(false);
    if (!error) return;
    frame.pointerMovedBy(*error * kAimGain);
    pitch_ += error->y * kAimGain;
    if (!firing_ && std::abs(error->x) < kOnTarget && std::abs(error->y) < kOnTarget) {
        frame.buttonDown("Fire1");
        firing_ = true;
    }
}

void MonkeyInput::quickPresses(InputFrame& frame) {
    const double dt = frame.unscaledDeltaTime();
    if (chance(kJumpsPerSecond * dt)) {
        tap(frame, KeyCode::Space);
        ++tally_.jumps;
    }
    if (chance(kSwitchesPerSecond * dt)) {
        tap(frame, chance(0.5) ? KeyCode::UpArrow : KeyCode::DownArrow);
        ++tally_.switches;
    }
    if (chance(kReloadsPerSecond * dt)) {
        tap(frame, KeyCode::R);
        ++tally_.reloads;
    }
    if (chance(kSlowMotionsPerSecond * dt)) {
        tap(frame, KeyCode::Z);
        ++tally_.slowMotions;
    }
    if (chance(kTapsPerSecond * dt) && tapScreen(frame)) ++tally_.taps;
}

void MonkeyInput::holdMovement(InputFrame& frame) {
    static constexpr KeyCode kForward[] = {KeyCode::W, KeyCode::W, KeyCode::S};
    static constexpr KeyCode kSide[] = {KeyCode::A, KeyCode::D};
    hold(frame, kForward[std::uniform_int_distribution<int>(0, 2)(random_)]);
    if (chance(0.4)) hold(frame, kSide[std::uniform_int_distribution<int>(0, 1)(random_)]);
    if (chance(0.3)) hold(frame, KeyCode::LeftShift);
}

void MonkeyInput::releaseHeld(InputFrame& frame) {
    for (KeyCode key : held_) frame.keyUp(key);
    held_.clear();
}

void MonkeyInput::hold(InputFrame& frame, KeyCode key) {
    frame.keyDown(key);
    held_.push_back(key);
}

void MonkeyInput::tap(InputFrame& frame, KeyCode key) {
    frame.keyDown(key);
    frame.keyUp(key);
}

bool MonkeyInput::tapScreen(InputFrame& frame) {
    std::optional<Vector2> at = pressPoint();
    if (!at) return false;
    frame.touchBegan(0, *at);
    frame.touchEnded(0, *at);
    return true;
}

std::optional<Vector2> MonkeyInput::pressPoint() {
    for (int attempt = 0; attempt < 10; ++attempt) {
        Vector2 point(uniform(0, screen_.x), uniform(0, screen_.y));
        if (!mayPress_ || mayPress_(point)) return point;
    }
    return std::nullopt;
}

}  // namespace ragbox::test
