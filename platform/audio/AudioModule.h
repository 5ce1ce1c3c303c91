#pragma once
// Mixes the scene's sound in software on the game thread, in step with time: at the end of
// every frame it mixes exactly that frame's unscaled time of 48 kHz stereo (carrying the
// fraction of a sample over), keeps the newest output for the listener's waveform and
// spectrum, and queues it to the audio device when one is open. Headless runs open no device
// and still mix, so output and spectrum are real data and runs stay reproducible.
//
// Per source and block: voices are rendered (resampled for pitch and clip rate), passed
// through the object's AudioLowPassFilter, scaled by volume, distance, panning and mixer
// group gain (ramped over the first block after a change, so volume steps do not click), and
// summed; the sum passes the listener's own filter. No listener means a silent mix (the
// sources still advance).
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioOutputBuffer.h"
#include "platform/audio/FFTWindow.h"
#include "platform/audio/SampleClock.h"
#include "platform/audio/SpectrumAnalyzer.h"
#include "platform/audio/StereoGain.h"
#include "platform/core/EngineModule.h"

namespace ragbox {

class Engine;
class AudioDevice;
class AudioSource;
class AudioListener;
class AudioMixer;
class AudioLowPassFilter;

struct AudioModuleOptions {
    /// Try to open the SDL audio device (the command line asks for it unless --headless).
    bool openDevice = false;
};

class AudioModule : public EngineModule {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;
    /// Frames mixed per block; a frame's time is mixed as several blocks.
    static constexpr int kBlockFrames = 512;

    AudioModule(Engine& engine, AudioModuleOptions options = {});
    ~AudioModule() override;

    void endFrame() override;
    /// Mixes `frames` output frames now (endFrame does this with the frame's time).
    void mix(int frames);

    // Registration, from the components' enable and disable steps.
    void addSource(AudioSource& source);
    void removeSource(AudioSource& source);
    void addListener(AudioListener& listener);
    void removeListener(AudioListener& listener);
    void addMixer(AudioMixer& mixer);
    void removeMixer(AudioMixer& mixer);

    /// The listener that hears (the most recently enabled), or null.
    AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.back(); }
    /// See AudioListener::getOutputData.
    void getOutputData(float* samples, int count, int channel);
    /// See AudioListener::getSpectrumData.
    void getSpectrumData(float* spectrum, int count, int channel, FFTWindow window);

    bool hasDevice() const { return device_ != nullptr; }
    /// Frames waiting on the device (0 without one).
    int queuedFrames() const;
    /// Frames mixed since the module started.
    int64_t mixedFrames() const { return mixedFrames_; }

private:
    struct ActiveSource {
        AudioSource* source;
        AudioLowPassFilter* filter;
        StereoGain gain;
    };
    void openDevice();
    void collectActiveSources();
    float groupGain(const AudioSource& source);
    void mixBlock(int frames, bool firstBlock);
    void mixSource(const ActiveSource& active, int frames, bool firstBlock);
    /// True when a read may go ahead; otherwise reports the fault once and zero-fills `out`.
    bool checkRead(float* out, int count, int channel, bool countValid, const char* what);
    /// Logs `error` the first time `key` is reported.
    void reportOnce(const std::string& key, const std::string& error);
    void warnOnce(const std::string& text);

    Engine& engine_;
    std::unique_ptr<AudioDevice> device_;
    SampleClock clock_{kSampleRate};
    AudioOutputBuffer output_;
    SpectrumAnalyzer analyzer_;
    // Components register in their enable step and leave in their disable step, which always
    // runs before they are destroyed, so these pointers never dangle.
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    std::vector<AudioMixer*> mixers_;
    std::vector<ActiveSource> active_;
    AudioLowPassFilter* listenerFilter_ = nullptr;  // valid during one mix() only
    std::vector<float> mix_, scratch_, history_;
    std::set<std::string> reported_;
    int64_t mixedFrames_ = 0;
};

}  // namespace ragbox
