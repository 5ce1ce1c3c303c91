/*
 * Each frame tick takes one reading of the clock and sets both hands from it, so they cannot
 * disagree when the minute changes between the two calls.
 */
#include "game/library/rendering/AnalogClock.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {
namespace {

void setLocalZAngle(Transform& hand, float degrees) {
    Vector3 euler = hand.localEulerAngles();
    euler.z = degrees;
    hand.setLocalEulerAngles(euler);
}

}  // namespace

void AnalogClock::onFrame() {
    const LocalDateTime now = time().clock().now();
    // At 15:30 this is 15 x 30 + 30 x 0.5 = 465 degrees, the same pose as 105.
    setLocalZAngle(require(hourHand, "hourHand"), hourAngle(now.hour, now.minute));
    setLocalZAngle(require(minuteHand, "minuteHand"), minuteAngle(now.minute));
}

void AnalogClock::describe(TypeBuilder<AnalogClock>& t) {
    t.field("hourHand", &AnalogClock::hourHand).field("minuteHand", &AnalogClock::minuteHand);
}

}  // namespace ragbox
