#include "game/sandbox/timeMaster.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

// A zero or negative interval would make the repeating call fall due without end in one
// frame, so such a clock is refused with an error instead of hanging the game.
void timeMaster::onStart() {
    if (!(timeScale > 0) || !std::isfinite(timeScale)) {
        engine().log().error("timeMaster on '" + gameObject().path() +
                             "': timeScale must be a positive number of seconds, the clock stays");
        return;
    }
    invokeRepeating("UpdateTime", timeScale, timeScale);
}

void timeMaster::UpdateTime() {
    advanceMinute();
    require(Clock, "Clock").text = format(Hour, Minute);
}

// Out-of-range values from the scene wrap like a full hour or day would.
void timeMaster::advanceMinute() {
    if (++Minute > 59) {
        Minute = 0;
        ++Hour;
    }
    if (Hour > 23 || Hour < 0) Hour = 0;
    if (Minute < 0) Minute = 0;
}

std::string timeMaster::format(int hour, int minute) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    return text;
}

void timeMaster::describe(TypeBuilder<timeMaster>& t) {
    t.field("timeScale", &timeMaster::timeScale)
        .field("Hour", &timeMaster::Hour)
        .field("Minute", &timeMaster::Minute)
        .field("Clock", &timeMaster::Clock)
        .op("UpdateTime", &timeMaster::UpdateTime);
}

}  // namespace ragbox
