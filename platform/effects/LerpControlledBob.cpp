/*
 * Runs the dip as two timed legs, down and back, that write one shared offset for the owner to
 * read between frames.
 */
#include "platform/effects/LerpControlledBob.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/math/VectorMath.h"

namespace ragbox {

Routine LerpControlledBob::DoBobCycle(const Time& time) {
    co_await moveOffset(time, 0, BobAmount);
    co_await moveOffset(time, BobAmount, 0);
}

Routine LerpControlledBob::moveOffset(const Time& time, float from, float to) {
    float elapsed = 0;
    while (elapsed < BobDuration) {
        offset_ = scalar::lerp(from, to, elapsed / BobDuration);
        co_await wait::nextFrame();
        elapsed += time.deltaTime();
    }
    // The loop stops before the full share, so the end is set exactly. A BobDuration of 0 skips
    // the loop and its division.
    offset_ = to;
}

void LerpControlledBob::describe(StructFields<LerpControlledBob>& s) {
    s.field("BobDuration", &LerpControlledBob::BobDuration)
        .field("BobAmount", &LerpControlledBob::BobAmount);
}

}  // namespace ragbox
