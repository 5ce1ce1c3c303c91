/*
 * Runs slow motion as a routine that eases the time scale to a target, holds it and eases back to
 * 1, one write per frame. Each new call stops the running routine first, so two of them never
 * write the time scale in turn.
 */
#include "game/sandbox/TimeSlow.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void TimeSlow::SlowTime() {
    SlowTime(defaultTimeScale, defaultDuration, defaultTransitionTime);
}

// A running slow-down is cut off where it stands; the new one always eases in from 1.
void TimeSlow::SlowTime(float timeScale, float duration, float transitionTime) {
    stopAllRoutines();
    startRoutine("ActuallyTimeSlow", ActuallyTimeSlow(timeScale, duration, transitionTime));
}

void TimeSlow::onStart() {
    Instance = this;
}

Routine TimeSlow::ActuallyTimeSlow(float timeScale, float duration, float transitionTime) {
    co_await ease(1, timeScale, transitionTime);
    // The easing loop ends once its time is up, usually just short of the target, so the exact
    // value is set here; the same goes for the 1 at the end.
    time().setTimeScale(timeScale);
    float t0 = now();
    while (now() - t0 < duration) co_await wait::nextFrame();
    co_await ease(timeScale, 1, transitionTime);
    time().setTimeScale(1);
}

// Real time, because game time is what is being slowed.
Routine TimeSlow::ease(float from, float to, float transitionTime) {
    float t0 = now();
    while (now() - t0 < transitionTime) {
        // Easing from 1 to 0.5 over 0.5 seconds gives 0.75 after 0.25 seconds. With a transition
        // time of 0 the loop is not entered, so nothing is divided by zero.
        float fraction = std::clamp((now() - t0) / transitionTime, 0.0f, 1.0f);
        time().setTimeScale(from + (to - from) * fraction);
        co_await wait::nextFrame();
    }
}

float TimeSlow::now() const {
    return time().realtimeSinceStartup();
}

void TimeSlow::describe(TypeBuilder<TimeSlow>& t) {
    t.field("defaultTimeScale", &TimeSlow::defaultTimeScale)
        .field("defaultDuration", &TimeSlow::defaultDuration)
        .field("defaultTransitionTime", &TimeSlow::defaultTransitionTime)
        .op("SlowTime", static_cast<void (TimeSlow::*)()>(&TimeSlow::SlowTime));
}

}  // namespace ragbox
