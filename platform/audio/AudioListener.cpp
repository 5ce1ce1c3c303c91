/*
 * Connects a listener to its engine's audio module: enabling registers it, disabling takes it out,
 * and reads are passed on to the module's shared mix.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"

namespace ragbox {

// Null both when the engine has no audio module and when the module has no listener enabled.
AudioListener* AudioListener::active(const Engine& engine) {
    AudioModule* audio = engine.module<AudioModule>();
    return audio ? audio->listener() : nullptr;
}

AudioModule* AudioListener::module() const {
    return engine().module<AudioModule>();
}

// Without a module the buffer is zeroed, so callers get silence rather than stale data. A null
// buffer or a count below 1 is left alone.
void AudioListener::getOutputData(float* samples, int count, int channel) const {
    if (AudioModule* audio = module()) {
        audio->getOutputData(samples, count, channel);
    } else if (samples && count > 0) {
        std::fill(samples, samples + count, 0.0f);
    }
}

void AudioListener::getSpectrumData(float* spectrum, int count, int channel,
                                    FFTWindow window) const {
    if (AudioModule* audio = module()) {
        audio->getSpectrumData(spectrum, count, channel, window);
    } else if (spectrum && count > 0) {
        std::fill(spectrum, spectrum + count, 0.0f);
    }
}

void AudioListener::onEnable() {
    if (AudioModule* audio = module()) audio->addListener(*this);
}

void AudioListener::onDisable() {
    if (AudioModule* audio = module()) audio->removeListener(*this);
}

}  // namespace ragbox
