#include "MonkeyInput.h"

#include <algorithm>
#include <cmath>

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

}  // namespace

MonkeyInput::MonkeyInput(uint64_t seed, Vector2 screenSize) : random_(seed), screen_(screenSize) {}

void MonkeyInput::poll(InputFrame& frame) {
    if (frame.unscaledTime() >= until_) {
        endAct(frame);
        startAct(frame);
    }
    continueAct(frame);
    quickPresses(frame);
}

void MonkeyInput::startAct(InputFrame& frame) {
    int pick = std::uniform_int_distribution<int>(0, 9)(random_);
    act_ = pick < 4 ? Act::Walk : pick < 6 ? Act::Look : pick < 8 ? Act::Burst : pick < 9 ? Act::Drag : Act::Idle;
    until_ = frame.unscaledTime() + uniform(0.3f, 3.0f);
    lookRate_ = Vector2(uniform(-400, 400), uniform(-150, 150));
    if (pitch_ > kPitchLimit) lookRate_.y = -std::abs(lookRate_.y);
    if (pitch_ < -kPitchLimit) lookRate_.y = std::abs(lookRate_.y);
    switch (act_) {
        case Act::Walk: holdMovement(frame); ++tally_.walks; break;
        case Act::Look: ++tally_.looks; break;
        case Act::Burst: frame.buttonDown("Fire1"); ++tally_.bursts; break;
        case Act::Drag:
            dragAt_ = randomPoint();
            dragRate_ = Vector2(uniform(-300, 300), uniform(-300, 300));
            frame.pointerMovedTo(dragAt_);
            frame.mouseButtonDown(0);
            ++tally_.drags;
            break;
        case Act::Idle: break;
    }
}

void MonkeyInput::continueAct(InputFrame& frame) {
    const float dt = frame.unscaledDeltaTime();
    if (act_ == Act::Drag) {
        dragAt_ = glm::clamp(dragAt_ + dragRate_ * dt, Vector2(0), screen_);
        frame.pointerMovedTo(dragAt_);
        return;
    }
    if (act_ == Act::Idle) return;
    // Walking and firing look around more slowly than looking does.
    Vector2 delta = lookRate_ * dt * (act_ == Act::Look ? 1.0f : 0.3f);
    pitch_ += delta.y;
    frame.pointerMovedBy(delta);
}

void MonkeyInput::endAct(InputFrame& frame) {
    if (act_ == Act::Burst) frame.buttonUp("Fire1");
    if (act_ == Act::Drag) frame.mouseButtonUp(0);
    releaseHeld(frame);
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
    if (chance(kTapsPerSecond * dt)) {
        tapScreen(frame);
        ++tally_.taps;
    }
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

void MonkeyInput::tapScreen(InputFrame& frame) {
    Vector2 at = randomPoint();
    frame.touchBegan(0, at);
    frame.touchEnded(0, at);
}

Vector2 MonkeyInput::randomPoint() { return Vector2(uniform(0, screen_.x), uniform(0, screen_.y)); }

}  // namespace ragbox::test
