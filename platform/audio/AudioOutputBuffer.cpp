/*
 * Keeps the newest stereo frames in a fixed ring: write() appends at next_, and read() copies one
 * channel from the frames just behind it.
 */
#include "platform/audio/AudioOutputBuffer.h"

#include <algorithm>

namespace ragbox {

AudioOutputBuffer::AudioOutputBuffer() : ring_(static_cast<size_t>(kCapacity) * kChannels, 0.0f) {}

void AudioOutputBuffer::write(const float* interleaved, int frames) {
    // Only the newest kCapacity frames can survive, so skip the rest of a long block.
    int skip = std::max(0, frames - kCapacity);
    next_ = (next_ + skip) % kCapacity;
    for (int i = skip; i < frames; ++i) {
        ring_[static_cast<size_t>(next_) * kChannels] = interleaved[i * kChannels];
        ring_[static_cast<size_t>(next_) * kChannels + 1] = interleaved[i * kChannels + 1];
        next_ = (next_ + 1) % kCapacity;
    }
}

void AudioOutputBuffer::read(float* out, int count, int channel) const {
    // Adding kCapacity keeps the start from going negative: with next_ at 100 and a count of 256,
    // reading starts at frame 16228 and wraps round to end at 99.
    int start = (next_ - count + kCapacity) % kCapacity;
    for (int i = 0; i < count; ++i) {
        out[i] = ring_[static_cast<size_t>((start + i) % kCapacity) * kChannels + channel];
    }
}

}  // namespace ragbox
