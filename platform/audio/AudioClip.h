#pragma once
// A sound: float PCM samples, interleaved by channel, at its own sample rate. AudioClip is a
// cheap handle to immutable sample data, so copies (fields, template copies, voices that are
// still playing a clip a behaviour has just replaced) share one buffer.
#include <memory>
#include <string>
#include <vector>

namespace ragbox {

class AudioClip {
public:
    /// Channel counts and sample rates a clip may have.
    static constexpr int kMaxChannels = 2;
    static constexpr int kMinSampleRate = 1000;
    static constexpr int kMaxSampleRate = 192000;
    /// Most samples (all channels) one clip holds: 128 MB of floats, about 5.8 minutes of
    /// 48 kHz stereo. Anything longer is refused rather than allocated.
    static constexpr size_t kMaxSamples = size_t{1} << 25;

    /// The null clip: plays nothing.
    AudioClip() = default;

    /// A clip over `interleaved` samples; throws std::invalid_argument when the channel count,
    /// rate or sample count do not fit together.
    static AudioClip create(std::string name, int channels, int sampleRate,
                            std::vector<float> interleaved);
    /// Reads a 16-bit PCM or 32-bit float WAV file; throws LoadError naming the file.
    static AudioClip loadWav(const std::string& path);

    explicit operator bool() const { return data_ != nullptr; }
    bool isNull() const { return data_ == nullptr; }
    /// The name scenes refer to it by ("synth:gunshot", "sounds/door.wav").
    const std::string& name() const;
    int channels() const { return data_ ? data_->channels : 0; }
    /// Sample rate in Hz.
    int frequency() const { return data_ ? data_->sampleRate : 0; }
    /// Length in sample frames (one sample per channel).
    int samples() const { return data_ ? data_->frames : 0; }
    /// Length in seconds.
    float length() const;
    /// Interleaved samples, channels() per frame.
    const float* data() const { return data_ ? data_->samples.data() : nullptr; }
    /// One sample; `frame` and `channel` must be in range.
    float sample(int frame, int channel) const {
        return data_->samples[static_cast<size_t>(frame) * data_->channels + channel];
    }

    friend bool operator==(const AudioClip& a, const AudioClip& b) { return a.data_ == b.data_; }

private:
    struct Data {
        std::string name;
        int channels = 0;
        int sampleRate = 0;
        int frames = 0;
        std::vector<float> samples;
    };
    std::shared_ptr<const Data> data_;
};

}  // namespace ragbox

// Clip fields load from scene files wherever a clip is declared.
#include "platform/audio/AudioClipCodec.h"
