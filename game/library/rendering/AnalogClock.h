#pragma once
// Turns two hands about their local z axis to the device's local time, read every frame
// tick: the hour hand to hour x 30 + minute x 0.5 degrees (hour 0..23, so afternoon angles
// pass 360 and land where the morning ones do), the minute hand to minute x 6. Their x and
// y angles are kept. Seconds are not shown, so the hands step once a minute.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class AnalogClock : public Behaviour {
public:
    Ref<Transform> hourHand;
    Ref<Transform> minuteHand;

    void onFrame() override;
    static void describe(TypeBuilder<AnalogClock>& t);

    /// Local z angle of the hour hand at `hour`:`minute`.
    static float hourAngle(int hour, int minute) { return hour * 30.0f + minute * 0.5f; }
    /// Local z angle of the minute hand at `minute`.
    static float minuteAngle(int minute) { return minute * 6.0f; }
};

}  // namespace ragbox
