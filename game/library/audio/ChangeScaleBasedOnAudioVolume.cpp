/*
 * Turns the listener's waveform into a uniform local scale, reusing one buffer as both the read
 * target and the input of the average.
 */
#include "game/library/audio/ChangeScaleBasedOnAudioVolume.h"

#include <numeric>

#include "game/library/audio/ListenerReadout.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void ChangeScaleBasedOnAudioVolume::onFrame() {
    // An empty buffer would make the average below a division by zero.
    if (samples.empty()) return;
    ListenerReadout::output(engine(), samples);
    const float average =
        std::accumulate(samples.begin(), samples.end(), 0.0f) / static_cast<float>(samples.size());
    // Samples 0.2 and 0.4 average 0.3, so a boost of 2 gives scale 0.6 on each axis.
    transform().setLocalScale(Vector3(1) * average * scaleBoost);
}

void ChangeScaleBasedOnAudioVolume::describe(TypeBuilder<ChangeScaleBasedOnAudioVolume>& t) {
    t.field("scaleBoost", &ChangeScaleBasedOnAudioVolume::scaleBoost)
        .field("samples", &ChangeScaleBasedOnAudioVolume::samples);
}

}  // namespace ragbox
