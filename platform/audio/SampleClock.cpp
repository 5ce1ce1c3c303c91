/*
 * Splits elapsed time into whole frames and a carried fraction: 802.4 frames due returns 802 and
 * keeps 0.4.
 */
#include "platform/audio/SampleClock.h"

#include <cmath>

namespace ragbox {

int SampleClock::advance(double seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) return 0;
    double due = carried_ + std::fmin(seconds, kMaxSeconds) * sampleRate_;
    double whole = std::floor(due);
    carried_ = due - whole;
    return static_cast<int>(whole);
}

}  // namespace ragbox
