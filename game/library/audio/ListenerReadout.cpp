/*
 * Copies channel 0 output or spectrum data from the engine's audio module into a buffer the caller
 * has already sized, so the vector's length decides how much is read.
 */
#include "game/library/audio/ListenerReadout.h"

#include <algorithm>

#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"

namespace ragbox {

void ListenerReadout::output(Engine& engine, std::vector<float>& samples) {
    if (samples.empty()) return;
    AudioModule* audio = engine.module<AudioModule>();
    // Zeros overwrite whatever an earlier read left in the buffer.
    if (!audio) return std::fill(samples.begin(), samples.end(), 0.0f);
    audio->getOutputData(samples.data(), static_cast<int>(samples.size()), 0);
}

void ListenerReadout::spectrum(Engine& engine, std::vector<float>& bands, FFTWindow window) {
    if (bands.empty()) return;
    AudioModule* audio = engine.module<AudioModule>();
    if (!audio) return std::fill(bands.begin(), bands.end(), 0.0f);
    audio->getSpectrumData(bands.data(), static_cast<int>(bands.size()), 0, window);
}

}  // namespace ragbox
