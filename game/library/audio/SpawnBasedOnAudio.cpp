/*
 * Refills its own spectrum buffer each frame and passes it to the shared spawn rule. The read must
 * come first, or the test would see the previous frame's bands.
 */
#include "game/library/audio/SpawnBasedOnAudio.h"

#include "game/library/audio/ListenerReadout.h"
#include "game/library/audio/SpectrumSpawner.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void SpawnBasedOnAudio::onFrame() {
    ListenerReadout::spectrum(engine(), samples, fftWindow);
    // warned_ is kept per instance and passed by reference, so each spawner reports a bad band
    // index once.
    SpectrumSpawner::spawnIfLoud(*this, samples, frequency, spawnThreshold, objectTemplate,
                                 warned_);
}

void SpawnBasedOnAudio::describe(TypeBuilder<SpawnBasedOnAudio>& t) {
    t.field("objectTemplate", &SpawnBasedOnAudio::objectTemplate)
        .field("spawnThreshold", &SpawnBasedOnAudio::spawnThreshold)
        .field("frequency", &SpawnBasedOnAudio::frequency)
        .field("fftWindow", &SpawnBasedOnAudio::fftWindow)
        .field("samples", &SpawnBasedOnAudio::samples);
}

}  // namespace ragbox
