// Sound triggers (after a delay, on demand, random clip and pitch, on impact) and the sound
// parameters driven by game state (time scale, body speed, low-pass cutoff, mixer parameter).
#include <glm/geometric.hpp>

#include "game/library/audio/AdjustAudioMixerParameter.h"
#include "game/library/audio/ChangePitchToTimeScale.h"
#include "game/library/audio/DragAudio.h"
#include "game/library/audio/LowPassEffect.h"
#include "game/library/audio/PlayAfterDelay.h"
#include "game/library/audio/PlaySoundEvent.h"
#include "game/library/audio/PlaySoundOnCollision.h"
#include "game/library/audio/RandomPitch.h"
#include "game/library/audio/RandomSoundClip.h"
#include "platform/audio/AudioLowPassFilter.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/library/audio/AudioLibraryFixture.h"

namespace ragbox::test {
namespace {

class LibrarySoundTriggerTest : public AudioLibraryTest {};

TEST_F(LibrarySoundTriggerTest, PlayAfterDelayWaitsItsDelayInGameTime) {
    AudioSource& source = quietSource("Delayed", constantClip("d", 0.5f));
    source.gameObject().addComponent<PlayAfterDelay>()->delay = 0.5f;
    engine.time().setTimeScale(0.5f);  // half speed: one second of frames is half a second of game
    // At half speed 50 frames are 50 / 60 * 0.5 = 0.42 seconds of game time, short of the delay.
    // The 15 frames after that make it 0.54.
    frames(50);
    EXPECT_FALSE(source.isPlaying());
    frames(15);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(level(), 0.5f);
}

TEST_F(LibrarySoundTriggerTest, PlaySoundEventPlaysOnTheBoundOperation) {
    AudioSource& source = quietSource("Button", constantClip("b", 0.25f));
    source.gameObject().addComponent<PlaySoundEvent>();
    // The source must stay silent until the message arrives, so a sound here would mean that
    // adding the behaviour had started it.
    frames(2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.gameObject().sendMessage("PlaySound"), 1);
    frames(1);
    EXPECT_FLOAT_EQ(level(), 0.25f);
}

TEST_F(LibrarySoundTriggerTest, RandomSoundClipDrawsItsClipFromTheGameGenerator) {
    std::vector<AudioClip> clips = {constantClip("c0", 0.1f), constantClip("c1", 0.2f),
                                    constantClip("c2", 0.3f)};
    for (bool playOnAwake : {true, false}) {
        AudioSource& source = quietSource("Random");
        // A copy of the game's generator in its present state draws the same number as the
        // behaviour will, without using up a draw of the original. It must be taken before the
        // object is activated, and no other draw may come in between.
        Random predictor = engine.random();
        const int pick = predictor.range(0, 3);
        GameObject& object = source.gameObject();
        object.setActive(false);  // fields set before the creation step, as a scene does
        auto* random = object.addComponent<RandomSoundClip>();
        random->soundClips = clips;
        random->playOnAwake = playOnAwake;
        // The draw happens during activation, so the clip can be checked without running a frame.
        // Both rounds expect a clip, but only playOnAwake starts it.
        object.setActive(true);
        EXPECT_EQ(source.clip, clips[static_cast<size_t>(pick)]);
        EXPECT_EQ(source.isPlaying(), playOnAwake);
        scene().destroy(object);
        frames(1);
    }
}

TEST_F(LibrarySoundTriggerTest, RandomPitchDrawsAroundTheSourcePitch) {
    AudioSource& source = quietSource("Pitched");
    // Set before the behaviour is added, since the behaviour reads the pitch and draws as soon as
    // it is added.
    source.setPitch(1.5f);
    Random predictor = engine.random();
    // The range is 1.3 to 1.7, and a draw around a fixed pitch of 1 would not match it.
    const float expected = predictor.range(1.5f - 0.2f, 1.5f + 0.2f);
    source.gameObject().addComponent<RandomPitch>();
    EXPECT_FLOAT_EQ(source.pitch(), expected);
}

// The object has no source at all. Running a frame turns the failure into a log line, while the
// direct call lets the exception through.
TEST_F(LibrarySoundTriggerTest, AMissingOwnSourceIsReportedAsAMissingReference) {
    GameObject& object = scene().createObject("Silent");
    object.addComponent<PlaySoundEvent>();
    object.addComponent<ChangePitchToTimeScale>();
    frames(1);
    EXPECT_TRUE(logged("missing reference 'AudioSource'"));
    EXPECT_THROW(object.getComponent<PlaySoundEvent>()->PlaySound(), MissingReference);
}

TEST_F(LibrarySoundTriggerTest, ChangePitchToTimeScaleFollowsTheTimeScale) {
    AudioSource& source = quietSource("Slowed");
    source.gameObject().addComponent<ChangePitchToTimeScale>();
    // Zero is the edge case: the behaviour still has to run while game time stands still, or the
    // pitch would stay at 1.
    for (float scale : {0.25f, 1.0f, 0.0f}) {
        engine.time().setTimeScale(scale);
        frames(1);
        EXPECT_FLOAT_EQ(source.pitch(), scale);
    }
}

// Most tests here call playImpact directly with a squared speed, which gives exact values without
// physics; the last one lets a crate fall to go through a real collision.
class LibraryPlaySoundOnCollisionTest : public AudioLibraryTest {
protected:
    LibraryPlaySoundOnCollisionTest() {
        source = &quietSource("Crate", constantClip("knock", 0.5f));
        impact = source->gameObject().addComponent<PlaySoundOnCollision>();
    }
    AudioSource* source = nullptr;
    PlaySoundOnCollision* impact = nullptr;
};

TEST_F(LibraryPlaySoundOnCollisionTest, VolumeAndPitchFollowTheSquaredSpeed) {
    struct Case {
        float speed, volume, pitch;
    };
    // t = (s^2 - 0.1^2) / 1^2, clamped: the divisor is the maximum's square.
    const Case cases[] = {
        {1.0f, 0.99f, 1.49f}, {0.5f, 0.24f, 0.74f}, {2.0f, 1.0f, 1.5f}, {0.3f, 0.08f, 0.58f}};
    for (const Case& c : cases) {
        source->stop();
        // Takes the speed already squared. For 0.5 that is 0.25, so t = 0.25 - 0.01 = 0.24, which
        // is the volume, and the pitch is 0.5 + t = 0.74. For 2.0 t would be 3.99 and is held at
        // 1, giving volume 1 and pitch 1.5.
        impact->playImpact(c.speed * c.speed);
        EXPECT_TRUE(source->isPlaying()) << c.speed;
        EXPECT_NEAR(source->volume(), c.volume, 1e-5f) << c.speed;
        EXPECT_NEAR(source->pitch(), c.pitch, 1e-5f) << c.speed;
    }
}

TEST_F(LibraryPlaySoundOnCollisionTest, AnImpactAtTheMinimumSpeedIsSilent) {
    // A value the behaviour would not set for these impacts, so the last check shows that a silent
    // impact leaves the volume alone as well.
    source->setVolume(0.3f);
    impact->playImpact(0.1f * 0.1f);
    impact->playImpact(0.0f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.3f);
}

TEST_F(LibraryPlaySoundOnCollisionTest, ChangedThresholdsAreUsedAtTheNextImpact) {
    impact->playImpact(0.25f);  // caches 0.1^2 and 1^2
    // The new minimum squared is 0.36 and the impact is 0.25, so it is too weak now. With the
    // cached 0.01 it would still play.
    impact->minImpactVelocity = 0.6f;
    source->stop();
    impact->playImpact(0.25f);
    EXPECT_FALSE(source->isPlaying()) << "0.5 is now below the minimum";
    // The divisor becomes 2^2 = 4, so the expected volume is 0.64 / 4 = 0.16; a stale divisor of 1
    // would give 0.64.
    impact->maxImpactVelocity = 2.0f;
    impact->playImpact(1.0f);
    EXPECT_NEAR(source->volume(), (1.0f - 0.36f) / 4.0f, 1e-5f);
}

TEST_F(LibraryPlaySoundOnCollisionTest, AFallingBodyKnocksOnLanding) {
    GameObject& floor = scene().createObject("Floor");
    floor.transform().setPosition(Vector3(0, -0.5f, 0));
    floor.addComponent<BoxCollider>()->setSize(Vector3(10, 1, 10));
    GameObject& crate = source->gameObject();
    // The unit box is centred at 1.5, so its lower face starts 1 unit above the floor's top at y =
    // 0.
    crate.transform().setPosition(Vector3(0, 1.5f, 0));
    crate.addComponent<BoxCollider>();
    crate.addComponent<Rigidbody>();
    // The fall takes about 0.45 seconds, or 27 frames, which leaves time for the contact. The
    // landing speed is far above the maximum of 1, so volume and pitch end at their upper limits.
    frames(40);  // falls 1 unit: lands at about 4.4 units per second
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.5f);
}

class LibrarySoundParameterTest : public AudioLibraryTest {};

TEST_F(LibrarySoundParameterTest, DragAudioVolumeIsHalfTheSpeedOfItsOwnBody) {
    AudioSource& source = quietSource("Sled");
    GameObject& sled = source.gameObject();
    auto* body = sled.addComponent<Rigidbody>();
    // Gravity would add to the velocity in each step and blur the expected volumes.
    body->setUseGravity(false);
    auto* drag = sled.addComponent<DragAudio>();
    // Only the source is assigned by hand. The behaviour has to find the body on its own object,
    // which the loop checks through its rigidbody field.
    drag->audio = &source;
    // Volume is speed / 2 with a ceiling of 1: 0.4 gives 0.2, while 3.0 would give 1.5 and is held
    // at 1.
    const std::pair<float, float> cases[] = {
        {1.0f, 0.5f}, {0.4f, 0.2f}, {3.0f, 1.0f}, {0.0f, 0.0f}};
    for (auto [speed, volume] : cases) {
        body->setVelocity(Vector3(0, 0, speed));
        frames(1);
        EXPECT_EQ(drag->rigidbody.get(), body);
        EXPECT_NEAR(source.volume(), volume, 1e-4f) << "speed " << speed;
    }
}

TEST_F(LibrarySoundParameterTest, LowPassEffectAppliesAChangedLevelOnce) {
    AudioSource& a = quietSource("A");
    AudioSource& b = quietSource("B");
    auto* filterA = a.gameObject().addComponent<AudioLowPassFilter>();
    auto* filterB = b.gameObject().addComponent<AudioLowPassFilter>();
    // Two different cutoffs, neither equal to a level used later, make it visible which filter was
    // written.
    filterA->setCutoffFrequency(1234);
    filterB->setCutoffFrequency(4321);
    auto* effect = scene().createObject("Effect").addComponent<LowPassEffect>();
    // The empty reference in the middle must be passed over without stopping the loop, or filterB
    // would never get the new level.
    effect->AffectedAudio = {filterA, Ref<AudioLowPassFilter>(), filterB};
    frames(3);
    EXPECT_FLOAT_EQ(filterA->cutoffFrequency(), 1234.0f) << "level 0 never touches the filters";
    // Differs from OldLevel, so the next frame writes 500 to both filters and remembers it in
    // OldLevel.
    effect->Level = 500;
    frames(1);
    EXPECT_FLOAT_EQ(filterA->cutoffFrequency(), 500.0f);
    EXPECT_FLOAT_EQ(filterB->cutoffFrequency(), 500.0f);
    EXPECT_FLOAT_EQ(effect->OldLevel, 500.0f);
    // Moves one filter away from the level behind the effect's back. Level still equals OldLevel,
    // so two more frames must not bring 500 back.
    filterB->setCutoffFrequency(800);
    frames(2);
    EXPECT_FLOAT_EQ(filterB->cutoffFrequency(), 800.0f) << "an unchanged level is not re-applied";
}

TEST_F(LibrarySoundParameterTest, MixerParameterFollowsTheBoundSliderValueInTheMix) {
    GameObject& mixerObject = scene().createObject("Mixer");
    auto* mixer = mixerObject.addComponent<AudioMixer>();
    mixer->groups = {"Music"};
    // Ties the exposed name to the group and starts it at 0 decibels, a gain of 1, so the first
    // level read is the clip's own 0.5.
    mixer->parameters = {MixerParameter{"MusicVolume", "Music", 0}};
    auto* adjust = mixerObject.addComponent<AdjustAudioMixerParameter>();
    adjust->mixer = mixer;
    adjust->parameterName = "MusicVolume";
    AudioSource& music = quietSource("Music", constantClip("m", 0.5f));
    // Routes the source through the group; without it the parameter would have no effect on this
    // sound.
    music.outputGroup = "Music";
    music.loop = true;
    music.play();
    frames(2);
    EXPECT_FLOAT_EQ(level(), 0.5f);
    EXPECT_EQ(mixerObject.sendMessage("SetAudioParameter", Arg{-20.0f}), 1);
    frames(2);
    float decibels = 0;
    ASSERT_TRUE(mixer->getFloat("MusicVolume", decibels));
    EXPECT_FLOAT_EQ(decibels, -20.0f);
    // -20 decibels is a factor of 10^(-20 / 20) = 0.1, and 0.5 * 0.1 = 0.05.
    EXPECT_NEAR(level(), 0.05f, 1e-5f);
}

}  // namespace
}  // namespace ragbox::test
