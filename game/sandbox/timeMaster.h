#pragma once
// In-game clock: one clock minute per `timeScale` seconds of game time, shown as "HH:MM".
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/ui/Text.h"

namespace ragbox {

class timeMaster : public Behaviour {
public:
    /// Seconds of game time per clock minute (not the engine's time scale). Scene-set.
    float timeScale = 1;
    /// Current hour, 0 to 23.
    int Hour = 0;
    /// Current minute, 0 to 59.
    int Minute = 0;
    /// Shows the time; keeps its scene text until the first minute passes. Scene-set.
    Ref<Text> Clock;

    /// Advances the clock one minute and rewrites Clock.
    void UpdateTime();
    /// "HH:MM", each part zero-padded to two digits.
    static std::string format(int hour, int minute);

    void onStart() override;
    static void describe(TypeBuilder<timeMaster>& t);

private:
    void advanceMinute();
};

}  // namespace ragbox
