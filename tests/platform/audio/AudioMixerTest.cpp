// Mixer groups and exposed parameters.
#include "AudioFixture.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

namespace ragbox::test {
namespace {

// Checks mixer routing by listening to the output. The fixture plays a constant 0.8 clip through
// the group "Music", so a sample read by level() is 0.8 times the gain on its path. Tests move
// faders through exposed parameters or change the routing, then call level() again, which advances
// the engine before it reads. Refused names are checked through return values and the count of log
// warnings.
constexpr float kHalf = -6.0206f;  // dB

class AudioMixerTest : public AudioTest {
protected:
    AudioMixerTest() {
        mixer = engine.scene().createObject("Mixer").addComponent<AudioMixer>();
        mixer->groups = {"Music", "Effects"};
        mixer->parameters = {{"MusicVolume", "Music", 0},
                             {"EffectsVolume", "Effects", 0},
                             {"MasterVolume", "Master", 0},
                             {"Tension", "", 0.5f}};
        music = &source(constantClip(0.8f, 4.0f), Vector3(0), "Music");
        music->outputGroup = "Music";
        music->play();
    }

    // Runs two frames and returns the newest sample of channel 0, so a fader moved just before the
    // call has had time to reach the output. Each call uses 2/64 s of the 4 s clip.
    float level() {
        frames(2, kDt);
        return output(1)[0];
    }

    AudioMixer* mixer = nullptr;
    AudioSource* music = nullptr;
};

// kHalf is 20 * log10(0.5), so each such fader halves the level: 0.8 becomes 0.4 with Music and
// 0.2 with Master on top. The Effects fader must not touch a Music source.
TEST_F(AudioMixerTest, GroupAndMasterFadersScaleTheirSources) {
    EXPECT_NEAR(level(), 0.8f, 1e-6f);
    EXPECT_TRUE(mixer->setFloat("MusicVolume", kHalf));
    EXPECT_NEAR(level(), 0.4f, 1e-4f);
    EXPECT_TRUE(mixer->setFloat("MasterVolume", kHalf));
    EXPECT_NEAR(level(), 0.2f, 1e-4f);
    EXPECT_TRUE(mixer->setFloat("EffectsVolume", -80));
    EXPECT_NEAR(level(), 0.2f, 1e-4f);
    EXPECT_TRUE(mixer->setFloat("MusicVolume", -80));
    // The comparison is exact because -80 dB has to mean silence: the plain formula gives a gain
    // of 0.0001, which would leave about 0.00004 here.
    EXPECT_EQ(level(), 0.0f);
}

TEST_F(AudioMixerTest, SourcesWithoutAGroupBypassTheMixer) {
    AudioSource& plain = source(constantClip(0.3f, 4.0f), Vector3(0), "Plain");
    plain.play();
    // Master silences the music, so the 0.3 that remains is the plain source alone.
    mixer->setFloat("MasterVolume", -80);
    EXPECT_NEAR(level(), 0.3f, 1e-6f);
}

TEST_F(AudioMixerTest, ValuesAreClampedAndReadBack) {
    float value = 0;
    EXPECT_TRUE(mixer->setFloat("MusicVolume", 45));
    EXPECT_TRUE(mixer->getFloat("MusicVolume", value));
    EXPECT_EQ(value, AudioMixer::kMaxDecibels);
    EXPECT_TRUE(mixer->setFloat("MusicVolume", -200));
    EXPECT_TRUE(mixer->getFloat("MusicVolume", value));
    EXPECT_EQ(value, AudioMixer::kMinDecibels);
    EXPECT_TRUE(mixer->getFloat("Tension", value));
    EXPECT_EQ(value, 0.5f);
    // NaN is refused, unlike values out of range, which are clamped and still return true.
    EXPECT_FALSE(mixer->setFloat("MusicVolume", std::nanf("")));
}

TEST_F(AudioMixerTest, UnknownParameterIsRefusedWithOneWarning) {
    // The 7 is a marker: a failed getFloat() must leave the caller's variable alone.
    float value = 7;
    EXPECT_FALSE(mixer->setFloat("Volume", 0));
    EXPECT_FALSE(mixer->setFloat("Volume", 0));
    EXPECT_FALSE(mixer->getFloat("Volume", value));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(engine.log().count("AudioMixer on 'Mixer' has no exposed parameter 'Volume'"), 1);
}

TEST_F(AudioMixerTest, UnknownGroupPlaysUnmixedWithOneWarning) {
    music->outputGroup = "Voices";
    mixer->setFloat("MasterVolume", -80);
    EXPECT_NEAR(level(), 0.8f, 1e-6f);
    // A second reading gives the warning a chance to repeat, so the count of 1 below means
    // something.
    level();
    EXPECT_EQ(engine.log().count("audio: AudioSource on 'Music' routes to group 'Voices', which no "
                                 "enabled AudioMixer has; it plays unmixed"),
              1);
}

TEST_F(AudioMixerTest, DisabledMixerNoLongerRoutes) {
    mixer->setFloat("MusicVolume", -80);
    mixer->setEnabled(false);
    EXPECT_NEAR(level(), 0.8f, 1e-6f);
}

TEST_F(AudioMixerTest, DecibelsConvertToLinearGain) {
    const std::pair<float, float> cases[] = {
        {0, 1}, {-20, 0.1f}, {20, 10}, {kHalf, 0.5f}, {-80, 0}};
    for (auto [db, gain] : cases) EXPECT_NEAR(AudioMixer::decibelsToGain(db), gain, 1e-4f) << db;
}

}  // namespace
}  // namespace ragbox::test
