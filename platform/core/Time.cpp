#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace ragbox {

void Time::setTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) {
        log_.error("time scale " + std::to_string(scale) + " refused: it must be finite and >= 0");
        return;
    }
    timeScale_ = scale;
}

void Time::setFixedDeltaTime(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0001f) {
        log_.error("physics step " + std::to_string(seconds) + " refused: it must be >= 0.0001 s");
        return;
    }
    fixedDeltaTime_ = seconds;
}

void Time::setMaximumDeltaTime(float seconds) {
    if (std::isfinite(seconds) && seconds > 0) maximumDeltaTime_ = seconds;
}

void Time::beginFrame(float realDeltaSeconds) {
    if (!std::isfinite(realDeltaSeconds) || realDeltaSeconds < 0) realDeltaSeconds = 0;
    unscaledDeltaTime_ = realDeltaSeconds;
    unscaledTime_ += realDeltaSeconds;
    deltaTime_ = std::min(realDeltaSeconds, maximumDeltaTime_) * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;
    clock_.advance(realDeltaSeconds);
}

bool Time::beginPhysicsStep() {
    // A step is due while the physics clock lags the game clock by a whole step; the small
    // tolerance keeps 0.02 s steps of 1/50 s frames from drifting by rounding.
    if (fixedTime_ + fixedDeltaTime_ > time_ + 1e-7) return false;
    fixedTime_ += fixedDeltaTime_;
    inPhysicsTick_ = true;
    return true;
}

}  // namespace ragbox
