// The mixing module: samples in step with time, listeners, determinism and the device.
#include <cmath>
#include <cstdlib>

#include "AudioFixture.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundRecipes.h"
#include "platform/core/Log.h"

namespace ragbox::test {
namespace {

using AudioModuleTest = AudioTest;

// Steps the engine or calls the mixer directly and checks how many samples come out and what they
// hold. Most of the tests use the fixture's headless module and read the newest samples through
// the listener. scriptedOutput builds an engine of its own, so two calls are independent runs that
// can be compared. The device tests choose an SDL driver first and then create a second module
// that opens a device.
TEST_F(AudioModuleTest, MixesExactlyTheFrameTimeCarryingTheFraction) {
    struct Case {
        float dt;
        int frames;
    };
    // mixedFrames is a running total, so each case subtracts what the earlier ones mixed.
    int64_t before = 0;
    for (Case c :
         {Case{1.0f / 60, 60}, Case{1.0f / 144, 144}, Case{0.007f, 1000}, Case{0.0f, 10}}) {
        double seconds = 0;
        for (int i = 0; i < c.frames; ++i) {
            engine.frame(c.dt);
            seconds += static_cast<double>(c.dt);
        }
        int64_t mixed = audio->mixedFrames() - before;
        // At 1/144 s a frame is worth 333.33 samples. Dropping the fraction each time would lose
        // about 48 samples over 144 frames, far outside the tolerance of 1, which leaves room for
        // the fraction carried between cases.
        EXPECT_NEAR(static_cast<double>(mixed), std::floor(seconds * kRate), 1.0) << c.dt;
        before = audio->mixedFrames();
    }
}

TEST_F(AudioModuleTest, HeadlessModuleHasNoDeviceButRealOutput) {
    EXPECT_FALSE(audio->hasDevice());
    EXPECT_EQ(audio->queuedFrames(), 0);
    AudioSource& s = source(sineClip(440, 1.0f, 0.5f));
    s.play();
    frames(3);
    // Three frames mix 2400 samples, exactly 22 cycles of 440 Hz, so the RMS is the amplitude over
    // the square root of 2, about 0.354.
    EXPECT_NEAR(rms(output(2400)), 0.5f / std::sqrt(2.0f), 0.01f);
    EXPECT_EQ(output(2400, 0), output(2400, 1));  // a centred mono clip
}

TEST_F(AudioModuleTest, WithoutAListenerTheMixIsSilentAndSourcesStillAdvance) {
    listener->setEnabled(false);
    AudioSource& s = source(constantClip(0.5f, 0.25f));
    s.play();
    // 10 frames are 0.17 s, still inside the 0.25 s clip; the next 10 take it to 0.33 s, past the
    // end. The source must finish although nobody hears it.
    frames(10);
    EXPECT_EQ(rms(output(4096)), 0.0f);
    frames(10);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(engine.log().count("audio: no AudioListener is enabled; the mix is silent"), 1);
}

TEST_F(AudioModuleTest, TheMostRecentlyEnabledListenerHears) {
    GameObject& far = engine.scene().createObject("FarEars");
    far.transform().setPosition({0, 0, 100});
    AudioListener* second = far.addComponent<AudioListener>();
    EXPECT_EQ(AudioListener::active(engine), second);
    EXPECT_TRUE(engine.log().containsFragment("more than one AudioListener"));
    AudioSource& s = source(constantClip(0.5f, 4.0f));
    s.spatialBlend = 1;
    // Keeps the source in range of the listener 100 units away.
    s.maxDistance = 1000;
    s.play();
    frames(2);
    // At distance 100 the gain is 1/100: 0.5 becomes 0.005. The first listener sits at the source
    // and hears the full 0.5, so the level tells which one is in use.
    EXPECT_NEAR(output(1)[0], 0.005f, 1e-6f);
    far.setActive(false);
    EXPECT_EQ(AudioListener::active(engine), listener);
    frames(2);
    EXPECT_NEAR(output(1)[0], 0.5f, 1e-6f);
}

TEST_F(AudioModuleTest, OutputDataIsTheNewestSamplesInOrder) {
    std::vector<float> ramp(48000);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 48000.0f;
    source(AudioClip::create("ramp", 1, kRate, ramp)).play();
    engine.frame(0.1f);  // 4800 frames
    std::vector<float> newest = output(100);
    EXPECT_FLOAT_EQ(newest.back(), 4799.0f / 48000);
    // Samples 0 to 4799 have been mixed, so the newest 100 run from 4700 to 4799, oldest first.
    EXPECT_FLOAT_EQ(newest.front(), 4700.0f / 48000);
    // Filled with -1 so that a maximum of 0 proves two things: the refused call did write to the
    // buffer, and it put none of the ramp's positive samples there.
    std::vector<float> tooMany(20000, -1);
    listener->getOutputData(tooMany.data(), 20000, 0);
    EXPECT_EQ(*std::max_element(tooMany.begin(), tooMany.end()), 0.0f);
    EXPECT_TRUE(engine.log().containsFragment("getOutputData (1 to 16384 samples): count 20000"));
}

/// The output after a fixed little scene: one-shots, pitch, a moving spatial source.
std::vector<float> scriptedOutput() {
    registerAudioTypes();
    Engine engine(EngineOptions{.seed = 3, .assetRoot = "", .echoLog = false});
    AudioModule& audio = engine.addModule(std::make_unique<AudioModule>(engine));
    engine.scene().createObject("Ears").addComponent<AudioListener>();
    AudioSource& gun = *engine.scene().createObject("Gun").addComponent<AudioSource>();
    gun.spatialBlend = 1;
    for (int frame = 0; frame < 90; ++frame) {
        // Shots fall on frames 0, 20, 40, 60 and 80, while pitch and position change every frame.
        if (frame % 20 == 0) gun.playOneShot(SoundRecipes::make("gunshot"), 0.8f);
        gun.setPitch(0.8f + 0.01f * frame);
        gun.transform().setPosition({std::sin(frame * 0.1f) * 5, 0, 3});
        engine.frame(1.0f / 60);
    }
    // Each frame mixes 800 samples, so 8192 reach back a little over 10 frames and take in the
    // last shot, at frame 80.
    std::vector<float> out(8192);
    audio.getOutputData(out.data(), 8192, 1);
    return out;
}

TEST_F(AudioModuleTest, SameScriptGivesTheSameSamples) {
    std::vector<float> first = scriptedOutput();
    // Guards the comparison below, which two silent buffers would also pass.
    EXPECT_GT(rms(first), 0.001f);
    EXPECT_EQ(first, scriptedOutput());
}

/// Sets SDL's audio driver for the life of a test.
class DriverOverride {
public:
    // The final 1 replaces a value already in the environment. The object must exist before the
    // module that is to use the driver.
    explicit DriverOverride(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
    ~DriverOverride() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(AudioModuleTest, AFailingDeviceFallsBackToMixingWithOneWarning) {
    DriverOverride driver("ragbox-no-such-driver");
    Log& log = engine.log();
    AudioModule withDevice(engine, AudioModuleOptions{.openDevice = true});
    EXPECT_FALSE(withDevice.hasDevice());
    // The headless fixture has logged nothing, so the single line can only come from the failed
    // device.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, Log::Level::Warning);
    EXPECT_TRUE(log.containsFragment("audio: no output device ("));
    // Without a device, mixing must still count its frames.
    withDevice.mix(480);
    EXPECT_EQ(withDevice.mixedFrames(), 480);
}

TEST_F(AudioModuleTest, DeviceQueueStaysWithinItsLatencyBound) {
    DriverOverride driver("dummy");
    AudioModule withDevice(engine, AudioModuleOptions{.openDevice = true});
    if (!withDevice.hasDevice()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    // Far faster than real time: the device cannot keep up, and the queue must not grow.
    for (int i = 0; i < 200; ++i) withDevice.mix(800);
    // 160,000 frames, over 3 s of sound, were offered. A queue above 0 shows the device path was
    // really used, so the upper bound is not met by an empty queue.
    EXPECT_GT(withDevice.queuedFrames(), 0);
    EXPECT_LE(withDevice.queuedFrames(), AudioDevice::kMaxQueuedFrames);
}

}  // namespace
}  // namespace ragbox::test
