/*
 * Builds sound clips and answers questions about them. create() checks its input, fills a buffer
 * and then keeps it through a pointer to const, so handles can share it without one changing
 * another's sound. Queries on a null clip give an empty name or zero length.
 */
#include "platform/audio/AudioClip.h"

#include <stdexcept>

#include "platform/audio/WavFile.h"

namespace ragbox {

AudioClip AudioClip::create(std::string name, int channels, int sampleRate,
                            std::vector<float> interleaved) {
    if (channels < 1 || channels > kMaxChannels) {
        throw std::invalid_argument("clip '" + name + "': " + std::to_string(channels) +
                                    " channels; clips have 1 or 2");
    }
    if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate) {
        throw std::invalid_argument("clip '" + name + "': sample rate " +
                                    std::to_string(sampleRate) + " Hz is out of range");
    }
    if (interleaved.size() > kMaxSamples) {
        throw std::invalid_argument("clip '" + name + "': more than " +
                                    std::to_string(kMaxSamples) + " samples");
    }
    // The channel count is known to be 1 or 2 here, so the division is valid. Five stereo samples
    // are refused; an empty list passes and makes a clip of zero frames.
    if (interleaved.size() % static_cast<size_t>(channels) != 0) {
        throw std::invalid_argument("clip '" + name +
                                    "': sample count is not a whole number of frames");
    }
    auto data = std::make_shared<Data>();
    data->name = std::move(name);
    data->channels = channels;
    data->sampleRate = sampleRate;
    data->frames = static_cast<int>(interleaved.size() / static_cast<size_t>(channels));
    data->samples = std::move(interleaved);
    AudioClip clip;
    clip.data_ = std::move(data);
    return clip;
}

AudioClip AudioClip::loadWav(const std::string& path) {
    return WavFile::read(path);
}

// Returns a reference, so the null clip needs a string that outlives the call.
const std::string& AudioClip::name() const {
    static const std::string kNone;
    return data_ ? data_->name : kNone;
}

// 48000 frames at 24000 Hz give 2 seconds; create() refuses rates below kMinSampleRate, so the
// divisor is not zero.
float AudioClip::length() const {
    return data_ ? static_cast<float>(data_->frames) / static_cast<float>(data_->sampleRate) : 0.0f;
}

}  // namespace ragbox
