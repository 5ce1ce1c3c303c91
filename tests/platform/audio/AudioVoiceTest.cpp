// A voice reads inside its clip without wrapping or bounds checks and at the clip's edges with
// them: both must give the very same samples as the plain 4-point Hermite over wrapped (loop)
// or silent (no loop) neighbours.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"

namespace ragbox {
namespace {

/// Sample `frame` of `channel` as the voice's rules have it beyond the clip's ends.
float tap(const std::vector<float>& samples, int channels, long frame, int channel, bool loop) {
    long length = static_cast<long>(samples.size()) / channels;
    if (loop) frame = ((frame % length) + length) % length;
    if (frame < 0 || frame >= length) return 0.0f;
    return samples[frame * channels + channel];
}

float expectedAt(const std::vector<float>& samples, int channels, double position, int channel,
                 bool loop) {
    long i = static_cast<long>(std::floor(position));
    float t = static_cast<float>(position - static_cast<double>(i));
    float y0 = tap(samples, channels, i - 1, channel, loop);
    float y1 = tap(samples, channels, i, channel, loop);
    float y2 = tap(samples, channels, i + 1, channel, loop);
    float y3 = tap(samples, channels, i + 2, channel, loop);
    float c1 = 0.5f * (y2 - y0);
    float c2 = y0 - 2.5f * y1 + 2.0f * y2 - 0.5f * y3;
    float c3 = 0.5f * (y3 - y0) + 1.5f * (y1 - y2);
    return ((c3 * t + c2) * t + c1) * t + y1;
}

TEST(AudioVoice, ReadsTheSameSamplesInsideTheClipAndAtItsEdges) {
    struct Case {
        int channels;
        bool loop;
        double step;
    };
    const Case cases[] = {{1, false, 0.73}, {1, true, 0.73}, {2, false, 1.61},
                          {2, true, 1.61},  {2, true, 1.0},  {1, true, 2.37}};
    constexpr float kGain = 0.8f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.channels << " channels, loop " << c.loop << ", step " << c.step);
        // Seven frames, so that edges come round often; every sample distinct.
        std::vector<float> samples;
        for (int i = 0; i < 7 * c.channels; ++i) samples.push_back(std::sin(1.3f * i + 0.2f));
        AudioVoice voice(AudioClip::create("edges", c.channels, 44100, samples), kGain);
        std::vector<float> out(2 * 40, 0.0f);
        double position = 0;
        voice.render(out.data(), 40, c.step, c.loop);
        for (int frame = 0; frame < 40; ++frame) {
            if (!c.loop && position >= 7) {
                EXPECT_EQ(out[2 * frame], 0.0f) << "frame " << frame << " after the end";
                continue;
            }
            float left = expectedAt(samples, c.channels, position, 0, c.loop);
            float right =
                c.channels > 1 ? expectedAt(samples, c.channels, position, 1, c.loop) : left;
            ASSERT_EQ(out[2 * frame], left * kGain) << "frame " << frame;
            ASSERT_EQ(out[2 * frame + 1], right * kGain) << "frame " << frame;
            position += c.step;
            if (c.loop && position >= 7) position = std::fmod(position, 7.0);
        }
    }
}

}  // namespace
}  // namespace ragbox
