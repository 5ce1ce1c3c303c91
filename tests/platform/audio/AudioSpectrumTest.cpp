// The listener's spectrum: each window's peak, leakage and normalisation, and refused calls.
#include <algorithm>

#include "AudioFixture.h"
#include "platform/core/Log.h"

namespace ragbox::test {
namespace {

constexpr int kBands = 1024;
constexpr float kBandHz = 48000.0f / (2 * kBands);  // 23.4375 Hz

struct WindowCase {
    FFTWindow window;
    // The window's response 1/3 of a band off its centre, where a 1 kHz tone falls in band 43
    // (1000 / 23.4375 = 42.67): computed from the window's DTFT.
    float peak;
    // Largest magnitude 10 or more bands away from the tone: each window's leakage.
    float farLeakageBelow;
};

const WindowCase kWindows[] = {
    {FFTWindow::Rectangular, 0.825f, 0.04f}, {FFTWindow::Triangle, 0.912f, 0.0035f},
    {FFTWindow::Hamming, 0.915f, 0.0055f},   {FFTWindow::Hanning, 0.930f, 0.0004f},
    {FFTWindow::Blackman, 0.946f, 0.00016f}, {FFTWindow::BlackmanHarris, 0.959f, 0.00002f},
};

class AudioSpectrumTest : public AudioTest {
protected:
    std::vector<float> spectrum(FFTWindow window, int count = kBands) {
        std::vector<float> bands(static_cast<size_t>(count), -1.0f);
        listener->getSpectrumData(bands.data(), count, 0, window);
        return bands;
    }

    void playTone(float hz) {
        AudioSource& s = source(sineClip(hz, 1.0f));
        s.loop = true;
        s.play();
        frames(30);
    }
};

TEST_F(AudioSpectrumTest, OneKilohertzPeaksInItsBandUnderEveryWindow) {
    playTone(1000);
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(static_cast<int>(c.window));
        std::vector<float> bands = spectrum(c.window);
        auto peak = std::max_element(bands.begin(), bands.end());
        EXPECT_EQ(peak - bands.begin(), 43);
        EXPECT_NEAR(*peak, c.peak, 0.01f);
        float far = 0;
        for (int k = 0; k < kBands; ++k) {
            if (std::abs(k - 43) >= 10) far = std::max(far, bands[k]);
        }
        EXPECT_LT(far, c.farLeakageBelow);
    }
}

TEST_F(AudioSpectrumTest, RectangularWindowLeaksWhereTheOthersDoNot) {
    playTone(1000);
    // Ten bands off the tone the rectangular window still shows the sidelobes of its hard
    // edges; the tapered windows do not.
    EXPECT_GT(spectrum(FFTWindow::Rectangular)[53], 0.01f);
    EXPECT_LT(spectrum(FFTWindow::BlackmanHarris)[53], 0.001f);
}

TEST_F(AudioSpectrumTest, FullScaleSineOnABandCentreReadsOne) {
    playTone(44 * kBandHz);
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(static_cast<int>(c.window));
        EXPECT_NEAR(spectrum(c.window)[44], 1.0f, 0.005f);
    }
}

TEST_F(AudioSpectrumTest, BandCountSetsTheResolution) {
    playTone(1000);
    std::vector<float> coarse = spectrum(FFTWindow::Hanning, 64);  // 375 Hz bands
    EXPECT_EQ(std::max_element(coarse.begin(), coarse.end()) - coarse.begin(), 3);
    std::vector<float> fine = spectrum(FFTWindow::Hanning, 8192);  // 2.93 Hz bands
    EXPECT_EQ(std::max_element(fine.begin(), fine.end()) - fine.begin(), 341);
}

TEST_F(AudioSpectrumTest, SilenceHasAFlatZeroSpectrum) {
    frames(10);
    for (float band : spectrum(FFTWindow::Hamming)) EXPECT_EQ(band, 0.0f);
}

TEST_F(AudioSpectrumTest, BadCountsAndChannelsGiveZerosAndOneError) {
    playTone(1000);
    for (int count : {0, 32, 100, 16384}) {
        std::vector<float> bands(static_cast<size_t>(std::max(count, 1)), -1.0f);
        listener->getSpectrumData(bands.data(), count, 0, FFTWindow::Hanning);
        if (count > 0) {
            EXPECT_EQ(*std::max_element(bands.begin(), bands.end()), 0.0f) << count;
        }
    }
    std::vector<float> bands = spectrum(FFTWindow::Hanning);
    listener->getSpectrumData(bands.data(), kBands, 2, FFTWindow::Hanning);
    listener->getSpectrumData(bands.data(), kBands, 2, FFTWindow::Hanning);
    EXPECT_EQ(*std::max_element(bands.begin(), bands.end()), 0.0f);
    EXPECT_EQ(engine.log().errorCount(), 2);  // one for the counts, one for the channel
    EXPECT_TRUE(engine.log().containsFragment("channel 2"));
}

}  // namespace
}  // namespace ragbox::test
