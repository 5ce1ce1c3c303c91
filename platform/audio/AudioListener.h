#pragma once
// The ears of the scene, usually on the main camera: sources are attenuated and panned
// relative to it, and what it hears can be read back as a waveform or a spectrum. One
// listener hears at a time (the most recently enabled); with none enabled the mix is silent.
#include "platform/audio/FFTWindow.h"
#include "platform/core/Component.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class AudioModule;
class Engine;

class AudioListener : public Component {
public:
    /// The listener that hears the scene of `engine`, or null.
    static AudioListener* active(const Engine& engine);

    /// The newest `count` (1..16384) mixed samples of `channel` (0 left, 1 right), oldest
    /// first. Bad arguments log an error once and give zeros.
    void getOutputData(float* samples, int count, int channel) const;
    /// Magnitudes of `count` frequency bands of `channel` (count a power of two, 64..8192) over
    /// the newest 2 x count samples, under `window`; band k is centred on
    /// k x 48000 / (2 x count) Hz. A sine of amplitude A on a band centre reads A (see
    /// SpectrumAnalyzer.h). Bad arguments log an error once and give zeros.
    void getSpectrumData(float* spectrum, int count, int channel, FFTWindow window) const;

    void onEnable() override;
    void onDisable() override;

    static void describe(TypeBuilder<AudioListener>&) {}

private:
    AudioModule* module() const;
};

}  // namespace ragbox
