#pragma once
// The newest mixed output, kept so the listener's waveform and spectrum can be read at any
// point of a frame. A ring of interleaved stereo frames; starts silent.
#include <vector>

namespace ragbox {

class AudioOutputBuffer {
public:
    /// Frames kept: enough for the largest spectrum (2 x 8192 samples).
    static constexpr int kCapacity = 16384;
    static constexpr int kChannels = 2;

    AudioOutputBuffer();

    /// Appends `frames` interleaved stereo frames, dropping the oldest.
    void write(const float* interleaved, int frames);
    /// The newest `count` samples of `channel`, oldest first; `count` <= kCapacity.
    void read(float* out, int count, int channel) const;

private:
    std::vector<float> ring_;
    int next_ = 0;  // frame index written next
};

}  // namespace ragbox
