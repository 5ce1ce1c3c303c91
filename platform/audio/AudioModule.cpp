/*
 * Drives the mix from endFrame(): the clock turns elapsed time into a number of frames,
 * collectActiveSources() fixes gains and filters once, and the frames are then mixed block by
 * block. active_ and listenerFilter_ hold plain pointers, so the components behind them must stay
 * alive until the last block of that mix() call. Each block goes to output_ before the device, and
 * the waveform and spectrum reads take their samples from output_, so they work without a device.
 */
#include "platform/audio/AudioModule.h"

#include <algorithm>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioLowPassFilter.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace ragbox {
namespace {

template <class T>
void addOnce(std::vector<T*>& list, T& item) {
    // A source listed twice would be rendered and summed twice in each block.
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

AudioLowPassFilter* enabledFilterOn(const GameObject& object) {
    AudioLowPassFilter* filter = object.getComponent<AudioLowPassFilter>();
    return filter && filter->enabled() ? filter : nullptr;
}

}  // namespace

AudioModule::AudioModule(Engine& engine, AudioModuleOptions options)
    : engine_(engine),
      mix_(static_cast<size_t>(kBlockFrames) * kChannels),
      scratch_(static_cast<size_t>(kBlockFrames) * kChannels) {
    engine.services().get<AudioClipLibrary>().setAssetRoot(engine.assetRoot());
    if (options.openDevice) openDevice();
}

// Defined here because unique_ptr needs the complete AudioDevice type to delete it, and the header
// only declares that class.
AudioModule::~AudioModule() = default;

void AudioModule::openDevice() {
    std::string reason;
    device_ = AudioDevice::open(reason);
    if (device_) {
        engine_.log().info("audio: playing on the default output device");
    } else {
        engine_.log().warning("audio: no output device (" + reason + "); mixing without sound");
    }
}

void AudioModule::endFrame() {
    mix(clock_.advance(engine_.time().unscaledDeltaTime()));
}

void AudioModule::mix(int frames) {
    if (frames <= 0) return;
    collectActiveSources();
    // 1200 frames are mixed as blocks of 512, 512 and 176, and only the first is marked for the
    // gain ramp.
    for (int done = 0; done < frames; done += kBlockFrames) {
        mixBlock(std::min(kBlockFrames, frames - done), done == 0);
    }
    mixedFrames_ += frames;
}

void AudioModule::collectActiveSources() {
    active_.clear();
    AudioListener* ear = listener();
    if (!ear && !sources_.empty())
        warnOnce("audio: no AudioListener is enabled; the mix is silent");
    ListenerPose pose;
    if (ear) pose = {ear->transform().position(), ear->transform().right()};
    listenerFilter_ = ear ? enabledFilterOn(ear->gameObject()) : nullptr;
    for (AudioSource* source : sources_) {
        if (!source->hasVoices()) continue;
        // Without a listener the gain is zero on both sides, yet the source still joins active_,
        // so its voices are rendered and keep their place in time.
        StereoGain gain = ear ? source->targetGain(pose, groupGain(*source)) : StereoGain{0, 0};
        AudioLowPassFilter* filter = enabledFilterOn(source->gameObject());
        // A filter on the listener's object filters the whole mix, and only that.
        if (filter == listenerFilter_) filter = nullptr;
        active_.push_back({source, filter, gain});
    }
}

float AudioModule::groupGain(const AudioSource& source) {
    if (source.outputGroup.empty()) {
        // Mixers are asked in the order they were enabled, and the first one that names a default
        // group decides; later ones are not combined with it.
        for (AudioMixer* mixer : mixers_) {
            if (!mixer->defaultGroup.empty()) return mixer->groupGain(mixer->defaultGroup);
        }
        return 1.0f;
    }
    for (AudioMixer* mixer : mixers_) {
        if (mixer->hasGroup(source.outputGroup)) return mixer->groupGain(source.outputGroup);
    }
    warnOnce("audio: AudioSource on '" + source.name() + "' routes to group '" +
             source.outputGroup + "', which no enabled AudioMixer has; it plays unmixed");
    return 1.0f;
}

void AudioModule::mixBlock(int frames, bool firstBlock) {
    std::fill(mix_.begin(), mix_.begin() + static_cast<ptrdiff_t>(frames) * kChannels, 0.0f);
    for (const ActiveSource& active : active_) mixSource(active, frames, firstBlock);
    // The filter needs the finished sum, and it runs before the write so that waveform and
    // spectrum reads show the filtered sound. They do not show the clamping to [-1, 1], which the
    // device applies to its own copy.
    if (listenerFilter_) listenerFilter_->process(mix_.data(), frames, kSampleRate);
    output_.write(mix_.data(), frames);
    if (device_) device_->queue(mix_.data(), frames);
}

void AudioModule::mixSource(const ActiveSource& active, int frames, bool firstBlock) {
    std::fill(scratch_.begin(), scratch_.begin() + static_cast<ptrdiff_t>(frames) * kChannels,
              0.0f);
    AudioSource& source = *active.source;
    source.renderVoices(scratch_.data(), frames, kSampleRate);
    if (active.filter) active.filter->process(scratch_.data(), frames, kSampleRate);
    // The ramp starts from the gain this source ended on in the previous mix. Going from 0.2 to
    // 1.0 over 512 frames, u is 1/512 at the first frame, 0.5 at i = 255 (gain 0.6) and exactly 1
    // at the last, so the next block continues without a step. A source with no applied gain yet
    // has no level to move from and starts at its target.
    bool ramp = firstBlock && source.hasAppliedGain();
    StereoGain from = ramp ? source.appliedGain() : active.gain, to = active.gain;
    for (int i = 0; i < frames; ++i) {
        float u = ramp ? static_cast<float>(i + 1) / frames : 1.0f;
        mix_[2 * i] += scratch_[2 * i] * (from.left + (to.left - from.left) * u);
        mix_[2 * i + 1] += scratch_[2 * i + 1] * (from.right + (to.right - from.right) * u);
    }
    // Later blocks of the same mix() already play at this target, so recording it once is enough.
    if (firstBlock) source.setAppliedGain(to);
}

void AudioModule::addSource(AudioSource& source) {
    addOnce(sources_, source);
}

void AudioModule::removeSource(AudioSource& source) {
    std::erase(sources_, &source);
}

void AudioModule::addListener(AudioListener& added) {
    // listener() reads the end of the list, so a listener that is enabled again has to move there.
    // When it is removed, the one enabled before it hears the scene again.
    std::erase(listeners_, &added);
    listeners_.push_back(&added);
    if (listeners_.size() > 1) {
        warnOnce("audio: more than one AudioListener is enabled; the most recently enabled ('" +
                 added.name() + "') hears the scene");
    }
}

void AudioModule::removeListener(AudioListener& removed) {
    std::erase(listeners_, &removed);
}

void AudioModule::addMixer(AudioMixer& mixer) {
    addOnce(mixers_, mixer);
}

void AudioModule::removeMixer(AudioMixer& mixer) {
    std::erase(mixers_, &mixer);
}

bool AudioModule::checkRead(float* out, int count, int channel, bool countValid, const char* what) {
    // With no buffer or no positive count there is nothing to fill, so this case returns without a
    // report.
    if (!out || count <= 0) return false;
    bool channelValid = channel >= 0 && channel < kChannels;
    if (channelValid && countValid) return true;
    std::string call = std::string("audio: ") + what;
    // One report per call and fault: a behaviour repeating a bad read every frame is told once.
    if (!channelValid) {
        // The key leaves out the bad value, so a read of channel 2 and a later one of channel 5
        // give a single report.
        reportOnce(call + ": channel",
                   call + ": channel " + std::to_string(channel) +
                       " does not exist; the channels are 0 (left) and 1 (right)");
    } else {
        reportOnce(call + ": count",
                   call + ": count " + std::to_string(count) + " is out of range");
    }
    // A refused count is still the number of zeros written, so out must have room for count floats
    // even when the count is out of range.
    std::fill(out, out + count, 0.0f);
    return false;
}

void AudioModule::getOutputData(float* samples, int count, int channel) {
    bool valid = count <= AudioOutputBuffer::kCapacity;
    if (checkRead(samples, count, channel, valid, "getOutputData (1 to 16384 samples)")) {
        output_.read(samples, count, channel);
    }
}

void AudioModule::getSpectrumData(float* spectrum, int count, int channel, FFTWindow window) {
    bool valid = SpectrumAnalyzer::validBandCount(count);
    if (!checkRead(spectrum, count, channel, valid,
                   "getSpectrumData (a power of two, 64 to 8192)")) {
        return;
    }
    // Each band needs two samples: 1024 bands read the newest 2048. history_ is a member so that
    // repeated reads can reuse its memory.
    history_.resize(static_cast<size_t>(count) * 2);
    output_.read(history_.data(), count * 2, channel);
    analyzer_.analyse(history_.data(), count, window, spectrum);
}

int AudioModule::queuedFrames() const {
    return device_ ? device_->queuedFrames() : 0;
}

void AudioModule::reportOnce(const std::string& key, const std::string& error) {
    // Errors and warnings share reported_, which is not cleared while the module lives, so a fault
    // that goes away and comes back is not logged again.
    if (reported_.insert(key).second) engine_.log().error(error);
}

void AudioModule::warnOnce(const std::string& text) {
    if (reported_.insert(text).second) engine_.log().warning(text);
}

}  // namespace ragbox
