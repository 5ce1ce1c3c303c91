/*
 * Plays a clip at any speed by reading it at a fractional position and adding the result to a
 * stereo buffer. For each output frame render() interpolates between neighbouring samples, applies
 * the voice's gain and only then advances, so the first frame is read at the starting position.
 */
#include "platform/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

namespace ragbox {

float AudioVoice::at(long frame, int channel, bool loop) const {
    long length = clip_.samples();
    // The added length brings negative frames back into range: with 100 frames, -1 becomes 99. The
    // length must not be 0, which render() ensures by returning early for an empty clip.
    if (loop) frame = ((frame % length) + length) % length;
    if (frame < 0 || frame >= length) return 0.0f;
    return clip_.sample(static_cast<int>(frame), channel);
}

float AudioVoice::interpolate(double position, int channel, bool loop) const {
    long i = static_cast<long>(std::floor(position));
    float t = static_cast<float>(position - static_cast<double>(i));
    float y0 = at(i - 1, channel, loop), y1 = at(i, channel, loop);
    float y2 = at(i + 1, channel, loop), y3 = at(i + 2, channel, loop);
    // Catmull-Rom form of the cubic Hermite through y1 and y2; exact at whole positions.
    float c1 = 0.5f * (y2 - y0);
    float c2 = y0 - 2.5f * y1 + 2.0f * y2 - 0.5f * y3;
    float c3 = 0.5f * (y3 - y0) + 1.5f * (y1 - y2);
    return ((c3 * t + c2) * t + c1) * t + y1;
}

void AudioVoice::advance(double step, bool loop) {
    position_ += step;
    double length = clip_.samples();
    if (position_ < length) return;
    if (loop) {
        // fmod copes with steps longer than the clip: position 250 in a 100-frame loop becomes 50.
        position_ = std::fmod(position_, length);
    } else {
        finished_ = true;
    }
}

void AudioVoice::render(float* stereo, int frames, double step, bool loop) {
    if (finished() || step <= 0) return;
    int channels = clip_.channels();
    for (int i = 0; i < frames && !finished_; ++i) {
        float left = interpolate(position_, 0, loop);
        float right = channels > 1 ? interpolate(position_, 1, loop) : left;
        stereo[2 * i] += left * gain_;
        stereo[2 * i + 1] += right * gain_;
        advance(step, loop);
    }
}

void AudioVoice::seek(double frame) {
    position_ = std::clamp(frame, 0.0, std::max(0.0, clip_.samples() - 1.0));
    finished_ = false;
}

}  // namespace ragbox
