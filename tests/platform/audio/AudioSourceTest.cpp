// Audio sources: play, one-shots, pitch, volume, pause, loop and their lifecycle.
#include <algorithm>

#include "AudioFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace ragbox::test {
namespace {

// Plays clips of known level and length through sources and judges them by what comes out: the
// source's state, the mixed samples or the number of frames until it stops. Nothing advances until
// a test runs engine frames, so a change made on a source shows in the output only after the next
// frame. Expected values follow from a frame of 1/64 s, so a second of sound takes 64 frames and
// each frame yields 750 samples at 48000 Hz. Constant clips make the output level a direct sum of
// whatever is sounding.
class AudioSourceTest : public AudioTest {
protected:
    /// Frames run until `s` stops playing (or `limit`).
    int framesUntilStopped(AudioSource& s, int limit = 1000) {
        // The limit ends the wait for a source that never stops, such as a looping one; the result
        // is then `limit` itself. The frame in which the source stops is counted.
        int n = 0;
        while (s.isPlaying() && n < limit) {
            engine.frame(kDt);
            ++n;
        }
        return n;
    }

    /// The newest output sample of the left channel.
    float level() { return output(1)[0]; }
};

struct PitchCase {
    int clipRate;
    float pitch;
    int frames;  // of 1/64 s until a one-second clip has played through
};

TEST_F(AudioSourceTest, PitchScalesPlayingTimeAtAnyClipRate) {
    // The frame count is 64 divided by the pitch, whatever the clip's rate. At 24000 Hz and pitch
    // 2, the clip's 24000 frames are used up at 48000 a second, so they last 0.5 s, or 32 frames.
    const PitchCase cases[] = {{48000, 1.0f, 64}, {48000, 2.0f, 32}, {48000, 0.5f, 128},
                               {24000, 1.0f, 64}, {24000, 2.0f, 32}, {96000, 1.0f, 64}};
    for (const PitchCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.clipRate) + " Hz at pitch " + std::to_string(c.pitch));
        AudioSource& s = source(constantClip(0.5f, 1.0f, c.clipRate));
        s.setPitch(c.pitch);
        s.play();
        EXPECT_EQ(framesUntilStopped(s), c.frames);
        // All cases share one engine, so the finished source is switched off before the next is
        // made.
        s.gameObject().setActive(false);
    }
}

TEST_F(AudioSourceTest, PitchTwoPlaysAnOctaveUp) {
    AudioSource& s = source(sineClip(1000, 2.0f));
    s.setPitch(2);
    s.play();
    // 20 frames give 15000 samples, well over the 2048 that a 1024-band spectrum looks at, and the
    // two-second clip, lasting one second at this pitch, is still sounding.
    frames(20, kDt);
    std::vector<float> bands(1024);
    listener->getSpectrumData(bands.data(), 1024, 0, FFTWindow::BlackmanHarris);
    // 2 kHz lies in band 85 (2000 / 23.4375 = 85.3); the resampled tone is clean.
    EXPECT_EQ(std::max_element(bands.begin(), bands.end()) - bands.begin(), 85);
    EXPECT_GT(bands[85], 0.9f);
    // Band 43 is where the tone would lie with the pitch ignored (1000 / 23.4375 = 42.7).
    EXPECT_LT(bands[43], 0.001f);
}

TEST_F(AudioSourceTest, OneShotsAddToWhatIsPlaying) {
    AudioSource& s = source(constantClip(0.2f, 1.0f));
    s.loop = true;
    s.play();
    frames(4, kDt);
    EXPECT_FLOAT_EQ(level(), 0.2f);
    s.playOneShot(constantClip(0.3f, 0.5f));
    // The second argument scales this one-shot alone: 0.3 * 0.5 adds 0.15, until it ends after 16
    // frames.
    s.playOneShot(constantClip(0.3f, 0.25f), 0.5f);
    frames(8, kDt);  // 0.125 s: both one-shots still sound
    EXPECT_FLOAT_EQ(level(), 0.2f + 0.3f + 0.15f);
    frames(16, kDt);  // 0.375 s: the shorter one has ended
    EXPECT_FLOAT_EQ(level(), 0.5f);
    frames(16, kDt);  // 0.625 s: only the looping clip is left
    EXPECT_FLOAT_EQ(level(), 0.2f);
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, OneShotAloneCountsAsPlayingUntilItEnds) {
    // With no clip of its own, the source can only count as playing through the one-shot, and its
    // time, which follows the main clip, stays at 0.
    AudioSource& s = source(AudioClip());
    s.playOneShot(constantClip(0.4f, 0.25f));
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(framesUntilStopped(s), 16);
    EXPECT_EQ(s.time(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsBeyondTheLimitReplaceTheOldest) {
    AudioSource& s = source(AudioClip());
    // Every clip adds 0.01, so the level counts the voices still sounding; eight more than the
    // limit must not raise it.
    for (int i = 0; i < AudioSource::kMaxOneShots + 8; ++i)
        s.playOneShot(constantClip(0.01f, 1.0f));
    frames(1, kDt);
    EXPECT_FLOAT_EQ(level(), 0.01f * AudioSource::kMaxOneShots);
}

TEST_F(AudioSourceTest, VolumeAndPitchAreClamped) {
    AudioSource& s = source(constantClip(0.8f, 1.0f));
    const std::pair<float, float> volumes[] = {{1.5f, 1.0f}, {-0.5f, 0.0f}, {0.25f, 0.25f}};
    for (auto [given, kept] : volumes) {
        s.setVolume(given);
        EXPECT_EQ(s.volume(), kept) << given;
    }
    // NaN fails every comparison and would slip through a plain clamp, so the setter has to keep
    // the last value, 0.25 from the loop above.
    s.setVolume(std::nanf(""));
    EXPECT_EQ(s.volume(), 0.25f);
    const std::pair<float, float> pitches[] = {{5.0f, 3.0f}, {-1.0f, 0.0f}, {1.5f, 1.5f}};
    for (auto [given, kept] : pitches) {
        s.setPitch(given);
        EXPECT_EQ(s.pitch(), kept) << given;
    }
}

TEST_F(AudioSourceTest, VolumeScalesTheOutputAndRampsWhenChanged) {
    AudioSource& s = source(constantClip(0.8f, 2.0f));
    s.setVolume(0.5f);
    s.play();
    frames(2, kDt);
    EXPECT_FLOAT_EQ(level(), 0.4f);
    s.setVolume(0);
    frames(1, kDt);
    // One engine frame is 750 samples, so this is the whole output since the volume changed.
    std::vector<float> block = output(750);
    // The change is spread over the first mixing block, never a jump.
    EXPECT_TRUE(std::is_sorted(block.rbegin(), block.rend()));
    EXPECT_GT(block[0], 0.39f);
    // Zero is reached exactly at the end of the first mixing block, and the loop below limits the
    // drop between neighbouring samples.
    EXPECT_EQ(block[AudioModule::kBlockFrames - 1], 0.0f);
    for (size_t i = 1; i < block.size(); ++i) EXPECT_LT(block[i - 1] - block[i], 0.01f);
}

TEST_F(AudioSourceTest, MuteSilencesButKeepsPlaying) {
    AudioSource& s = source(constantClip(0.8f, 0.5f));
    s.mute = true;
    s.play();
    frames(2, kDt);
    EXPECT_EQ(level(), 0.0f);
    // The 0.5 s clip lasts 32 frames, of which two have run: mute must not hold the position.
    EXPECT_EQ(framesUntilStopped(s), 30);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnpauseGoesOn) {
    AudioSource& s = source(constantClip(0.8f, 1.0f));
    s.play();
    frames(16, kDt);
    EXPECT_FLOAT_EQ(s.time(), 0.25f);
    s.pause();
    frames(16, kDt);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0.25f);
    EXPECT_EQ(level(), 0.0f);
    s.unPause();
    // 16 of the 64 frames were played before the pause; the 16 paused ones use up nothing, leaving
    // 48.
    EXPECT_EQ(framesUntilStopped(s), 48);
}

TEST_F(AudioSourceTest, PlayRestartsAndStopEndsEverything) {
    AudioSource& s = source(constantClip(0.8f, 1.0f));
    s.play();
    frames(32, kDt);
    s.play();
    EXPECT_EQ(s.time(), 0.0f);
    // Added so that stop is shown to end one-shots as well as the main clip.
    s.playOneShot(constantClip(0.1f, 1.0f));
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    frames(1, kDt);
    EXPECT_EQ(level(), 0.0f);
}

TEST_F(AudioSourceTest, LoopingClipWrapsItsTime) {
    AudioSource& s = source(constantClip(0.8f, 0.5f));
    s.loop = true;
    s.play();
    frames(40, kDt);  // 0.625 s into a 0.5 s clip
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.125f, 1e-4f);
    s.loop = false;
    // Switching loop off lets the current pass finish: 0.375 s remain, which is 24 frames.
    EXPECT_EQ(framesUntilStopped(s), 24);
}

TEST_F(AudioSourceTest, SetTimeSeeks) {
    AudioSource& s = source(constantClip(0.8f, 1.0f));
    s.play();
    s.setTime(0.75f);
    EXPECT_EQ(framesUntilStopped(s), 16);
}

TEST_F(AudioSourceTest, SourcesPlayInRealTimeWhateverTheTimeScale) {
    engine.time().setTimeScale(0);
    AudioSource& s = source(constantClip(0.8f, 0.5f));
    s.play();
    EXPECT_EQ(framesUntilStopped(s), 32);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysOnEachEnableAndDisableStops) {
    GameObject& object = engine.scene().createObject("Radio");
    // Inactive before the source is added, so the clip is already set when activation triggers
    // play on awake.
    object.setActive(false);
    AudioSource& s = *object.addComponent<AudioSource>();
    s.clip = constantClip(0.8f, 1.0f);
    EXPECT_FALSE(s.isPlaying());
    object.setActive(true);
    EXPECT_TRUE(s.isPlaying());
    object.setActive(false);
    EXPECT_FALSE(s.isPlaying());
    s.playOnAwake = false;
    object.setActive(true);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PlayOnADisabledSourceWarnsOnceAndDoesNothing) {
    AudioSource& s = source(constantClip(0.8f, 1.0f));
    s.setEnabled(false);
    s.play();
    s.playOneShot(s.clip);
    EXPECT_FALSE(s.isPlaying());
    // Two refused calls must leave a single warning, and the line count shows that nothing else
    // was logged.
    EXPECT_EQ(engine.log().count("AudioSource on 'Speaker' is disabled or inactive: Play ignored"),
              1);
    EXPECT_EQ(engine.log().lines().size(), 1u);
}

TEST_F(AudioSourceTest, PitchZeroHoldsStillAndSilent) {
    AudioSource& s = source(constantClip(0.8f, 1.0f));
    s.setPitch(0);
    s.play();
    // 80 frames are 1.25 s, longer than the clip, so a position that moved at all would show.
    frames(80, kDt);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
    EXPECT_EQ(level(), 0.0f);
}

TEST_F(AudioSourceTest, DestroyedSourceLeavesTheMix) {
    AudioSource& s = source(constantClip(0.8f, 1.0f));
    s.play();
    frames(1, kDt);
    // `s` refers to a destroyed component from here on, so only the output is examined.
    engine.scene().destroy(s.gameObject());
    frames(2, kDt);
    EXPECT_EQ(level(), 0.0f);
}

}  // namespace
}  // namespace ragbox::test
