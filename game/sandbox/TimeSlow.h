#pragma once
// Slow-motion service: eases the time scale down to a target, holds it and eases it back to
// 1, all measured in real time so that the slow-down itself does not stretch the easing.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class TimeSlow : public Behaviour {
public:
    /// Target time scale of SlowTime().
    float defaultTimeScale = 0.5f;
    /// Seconds of real time held at the target.
    float defaultDuration = 5;
    /// Seconds of real time of each easing.
    float defaultTransitionTime = 0.5f;
    /// The TimeSlow that started last.
    static inline Ref<TimeSlow> Instance;

    /// Restarts the slow-down with the default values.
    void SlowTime();
    /// Restarts the slow-down: ease in from 1 to `timeScale`, hold `duration`, ease out.
    void SlowTime(float timeScale, float duration, float transitionTime);

    void onStart() override;
    static void describe(TypeBuilder<TimeSlow>& t);

private:
    Routine ActuallyTimeSlow(float timeScale, float duration, float transitionTime);
    Routine ease(float from, float to, float transitionTime);
    float now() const;
};

}  // namespace ragbox
