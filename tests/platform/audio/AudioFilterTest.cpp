// The low-pass filter against the response of a 2nd-order Butterworth section.
#include <cmath>

#include "AudioFixture.h"
#include "platform/audio/AudioLowPassFilter.h"

namespace ragbox::test {
namespace {

// 0.1 s: a whole number of cycles of every tone below, so RMS over it is exact.
constexpr int kWindow = 4800;

/// Gain in dB of a bilinear 2nd-order Butterworth low-pass at `hz` for cutoff `cutoff`:
/// |H|^2 = 1 / (1 + (tan(pi f / fs) / tan(pi fc / fs))^4).
float butterworthDecibels(float hz, float cutoff) {
    double ratio = std::tan(kPi * hz / kRate) / std::tan(kPi * cutoff / kRate);
    return static_cast<float>(-10.0 * std::log10(1.0 + std::pow(ratio, 4)));
}

class AudioFilterTest : public AudioTest {
protected:
    /// RMS of a full-scale tone of `hz` after the filters, in dB relative to the tone's own.
    float measuredDecibels() {
        frames(20, kDt);
        return decibels(rms(output(kWindow)) / std::sqrt(0.5f));
    }

    AudioSource& tone(float hz) {
        AudioSource& s = source(sineClip(hz, 1.0f));
        s.loop = true;
        s.play();
        return s;
    }
};

TEST_F(AudioFilterTest, LowPassAt500HzFollowsItsSecondOrderResponse) {
    for (float hz : {100.0f, 500.0f, 2000.0f, 5000.0f}) {
        SCOPED_TRACE(hz);
        AudioSource& s = tone(hz);
        auto& filter = *s.gameObject().addComponent<AudioLowPassFilter>();
        filter.setCutoffFrequency(500);
        EXPECT_NEAR(measuredDecibels(), butterworthDecibels(hz, 500), 0.3f);
        s.gameObject().setActive(false);
    }
    // The numbers the table above stands for: -3 dB at the cutoff, about -40.6 dB a decade up.
    EXPECT_NEAR(butterworthDecibels(500, 500), -3.01f, 0.01f);
    EXPECT_NEAR(butterworthDecibels(5000, 500), -40.6f, 0.1f);
}

TEST_F(AudioFilterTest, CutoffChangesTakeEffectWhilePlaying) {
    AudioSource& s = tone(5000);
    auto& filter = *s.gameObject().addComponent<AudioLowPassFilter>();
    filter.setCutoffFrequency(500);
    EXPECT_LT(measuredDecibels(), -40.0f);
    filter.setCutoffFrequency(22000);
    EXPECT_NEAR(measuredDecibels(), 0.0f, 0.3f);
}

TEST_F(AudioFilterTest, DisabledFilterPassesEverything) {
    AudioSource& s = tone(5000);
    auto& filter = *s.gameObject().addComponent<AudioLowPassFilter>();
    filter.setCutoffFrequency(500);
    filter.setEnabled(false);
    EXPECT_NEAR(measuredDecibels(), 0.0f, 0.01f);
}

TEST_F(AudioFilterTest, FilterOnTheListenerFiltersTheWholeMix) {
    tone(5000);
    AudioSource& other = source(sineClip(5000, 1.0f), Vector3(0), "Other");
    other.loop = true;
    other.play();
    auto& filter = *ears->addComponent<AudioLowPassFilter>();
    filter.setCutoffFrequency(500);
    frames(20, kDt);
    // Two tones in phase: twice the amplitude, then -40.6 dB.
    float expected = 2 * std::sqrt(0.5f) * std::pow(10.0f, butterworthDecibels(5000, 500) / 20);
    EXPECT_NEAR(rms(output(kWindow)), expected, expected * 0.05f);
}

TEST_F(AudioFilterTest, SettingsAreKeptInRange) {
    auto& filter = *ears->addComponent<AudioLowPassFilter>();
    const std::pair<float, float> cutoffs[] = {{0, 10}, {30000, 22000}, {1234, 1234}};
    for (auto [given, kept] : cutoffs) {
        filter.setCutoffFrequency(given);
        EXPECT_EQ(filter.cutoffFrequency(), kept);
    }
    filter.setCutoffFrequency(std::nanf(""));
    EXPECT_EQ(filter.cutoffFrequency(), 1234);
    filter.setLowpassResonanceQ(0);
    EXPECT_EQ(filter.lowpassResonanceQ(), AudioLowPassFilter::kMinQ);
}

}  // namespace
}  // namespace ragbox::test
