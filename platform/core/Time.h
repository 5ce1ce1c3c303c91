#pragma once
// Game time, real time, the time scale and the physics step. Inside a physics tick the frame
// time reads as the physics step and the game time as the physics clock, so behaviours can
// use the same accessors in either tick.
#include "platform/core/Clock.h"

namespace ragbox {

class Log;

class Time {
public:
    explicit Time(Log& log) : log_(log) {}

    float timeScale() const { return timeScale_; }
    /// Negative or non-finite scales are refused with a logged error.
    void setTimeScale(float scale);
    /// Physics step length in seconds (0.02 by default).
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    /// Steps shorter than 0.0001 s or non-finite are refused with a logged error.
    void setFixedDeltaTime(float seconds);
    /// Longest scaled frame time the physics catches up on in one frame.
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void setMaximumDeltaTime(float seconds);

    /// Scaled frame time (the physics step inside a physics tick).
    float deltaTime() const { return inPhysicsTick_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    /// Scaled game time in seconds (the physics clock inside a physics tick).
    float time() const { return static_cast<float>(timeAsDouble()); }
    double timeAsDouble() const { return inPhysicsTick_ ? fixedTime_ : time_; }
    float fixedTime() const { return static_cast<float>(fixedTime_); }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    double unscaledTimeAsDouble() const { return unscaledTime_; }
    /// Real seconds since start: the sum of unscaled frame times, so headless runs with a
    /// fixed frame time stay reproducible.
    float realtimeSinceStartup() const { return static_cast<float>(unscaledTime_); }
    /// Index of the current frame: 0 in the first frame, -1 before it.
    int frameCount() const { return frameCount_; }
    bool inPhysicsTick() const { return inPhysicsTick_; }

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }

    // Driven by the engine's frame.
    void beginFrame(float realDeltaSeconds);
    /// True while another physics step is due this frame; advances the physics clock.
    bool beginPhysicsStep();
    void endPhysicsStep() { inPhysicsTick_ = false; }

private:
    Log& log_;
    Clock clock_;
    float timeScale_ = 1.0f;
    float fixedDeltaTime_ = 0.02f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0;
    double time_ = 0, fixedTime_ = 0, unscaledTime_ = 0;
    int frameCount_ = -1;
    bool inPhysicsTick_ = false;
};

}  // namespace ragbox
