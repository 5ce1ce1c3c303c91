#include "platform/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

namespace ragbox {
namespace {

/// Catmull-Rom form of the cubic Hermite through y1 and y2; exact at whole positions. The one
/// formula both the edge path and the inner path use, so their results are the same bits.
inline float hermite(float y0, float y1, float y2, float y3, float t) {
    float c1 = 0.5f * (y2 - y0);
    float c2 = y0 - 2.5f * y1 + 2.0f * y2 - 0.5f * y3;
    float c3 = 0.5f * (y3 - y0) + 1.5f * (y1 - y2);
    return ((c3 * t + c2) * t + c1) * t + y1;
}

}  // namespace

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
    return hermite(y0, y1, y2, y3, t);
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
    const int channels = clip_.channels();
    const long length = clip_.samples();
    const float* samples = clip_.data();
    for (int i = 0; i < frames && !finished_; ++i) {
        // The read position never goes below 0 (it starts there, seeks clamp to the clip and
        // the step is positive), where truncation is floor without floor's library call.
        long whole = static_cast<long>(position_);
        float left, right;
        if (whole >= 1 && whole + 2 < length) {
            // All four points lie inside the clip: no wrapping or silence to look up, which is
            // nearly every frame of a voice and what at() spends most of its time deciding.
            float t = static_cast<float>(position_ - static_cast<double>(whole));
            const float* p = samples + (whole - 1) * channels;
            left = hermite(p[0], p[channels], p[2 * channels], p[3 * channels], t);
            right = channels > 1 ? hermite(p[1], p[channels + 1], p[2 * channels + 1],
                                           p[3 * channels + 1], t)
                                 : left;
        } else {
            left = interpolate(position_, 0, loop);
            right = channels > 1 ? interpolate(position_, 1, loop) : left;
        }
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
