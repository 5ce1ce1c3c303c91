#pragma once
// One clip playing: a read position that moves `step` clip frames per output frame (pitch
// times the clip's rate over the output rate) and is read between samples with 4-point
// Hermite interpolation, so pitch and rate changes resample smoothly. Mono clips feed both
// output channels at full level.
#include "platform/audio/AudioClip.h"

namespace ragbox {

class AudioVoice {
public:
    AudioVoice() = default;
    AudioVoice(AudioClip clip, float gain) : clip_(std::move(clip)), gain_(gain) {}

    /// Adds `frames` stereo frames into `stereo`; stops at the clip's end unless `loop`.
    /// A step of 0 (pitch 0) holds the voice still and silent.
    void render(float* stereo, int frames, double step, bool loop);

    const AudioClip& clip() const { return clip_; }
    bool finished() const { return finished_ || clip_.samples() == 0; }
    /// Read position in clip frames.
    double position() const { return position_; }
    /// Moves the read position (clamped into the clip).
    void seek(double frame);

private:
    float at(long frame, int channel, bool loop) const;
    float interpolate(double position, int channel, bool loop) const;
    void advance(double step, bool loop);

    AudioClip clip_;
    float gain_ = 1;
    double position_ = 0;
    bool finished_ = false;
};

}  // namespace ragbox
