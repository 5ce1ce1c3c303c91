// Effects driven by what the listener hears: pulsing scale, spectrum lines, the shared
// spectrum and spawning on a loud band. A sine on a band centre reads its amplitude in that
// band, so the expected magnitudes come from the clip, not from the code under test.
#include <algorithm>

#include "game/library/audio/ChangeScaleBasedOnAudioVolume.h"
#include "game/library/audio/LineVisualizer.h"
#include "game/library/audio/LineVisualizerUsingVisualizationManager.h"
#include "game/library/audio/SpawnBasedOnAudio.h"
#include "game/library/audio/SpawnBasedOnVisualizationManager.h"
#include "game/library/audio/VisualizationManager.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "tests/game/library/audio/AudioLibraryFixture.h"

namespace ragbox::test {
namespace {

// The tests attach an effect, play a tone of known band and strength with playTone(), and compare
// what the effect did with numbers worked out from that tone.
class LibrarySpectrumTest : public AudioLibraryTest {
protected:
    /// Plays a looping sine on band `band` with `amplitude` and lets the history fill.
    void playTone(int band, float amplitude) {
        AudioSource& tone = quietSource("Tone", sineClip(bandCentre(band), amplitude));
        tone.loop = true;
        tone.play();
        frames(4);
    }

    // Counts the original as well, because copies carry its name. Callers therefore compare two
    // counts or leave the original out themselves.
    int copiesOf(const std::string& name) {
        int count = 0;
        for (GameObject* object : scene().objectsInHierarchyOrder())
            if (object->name() == name) ++count;
        return count;
    }

    GameObject& spark() {
        GameObject& original = scene().createObject("Spark");
        // Far away from the spawners, so a copy that kept the original's position could not pass
        // for one placed at the spawner.
        original.transform().setPosition(Vector3(0, -100, 0));
        return original;
    }
};

TEST_F(LibrarySpectrumTest, ScaleFollowsTheAverageOutputTimesTheBoost) {
    AudioSource& hum = quietSource("Hum", constantClip("hum", 0.4f));
    hum.loop = true;
    hum.play();
    auto* pulse = scene().createObject("Pulse").addComponent<ChangeScaleBasedOnAudioVolume>();
    pulse->scaleBoost = 5;
    frames(3);
    // A constant clip has its own value as its average, so the scale is 0.4 * 5 = 2.
    EXPECT_NEAR(pulse->transform().localScale().x, 0.4f * 5, 1e-5f);
    EXPECT_EQ(pulse->transform().localScale().x, pulse->transform().localScale().z);
    pulse->samples.assign(256, 0.0f);
    hum.stop();
    // Behaviours read the mix of the frame before (mixing ends each frame), so the silence
    // reaches the scale one frame after the stop.
    frames(2);
    EXPECT_FLOAT_EQ(pulse->transform().localScale().y, 0.0f);
}

TEST_F(LibrarySpectrumTest, SharedBufferHoldsTheListenersSpectrum) {
    scene().createObject("Analyser").addComponent<VisualizationManager>();
    playTone(40, 0.5f);
    // The buffer is static and is read here without the manager object, just as the behaviours
    // that share it do.
    std::vector<float>& bands = VisualizationManager::samples;
    ASSERT_EQ(bands.size(), 1024u);
    EXPECT_NEAR(bands[40], 0.5f, 0.02f);
    // Band 200 is far from the tone, so it shows that the energy stays near band 40 and is not
    // spread over the buffer.
    EXPECT_LT(bands[200], 0.01f);
    EXPECT_EQ(std::max_element(bands.begin(), bands.end()) - bands.begin(), 40);
}

TEST_F(LibrarySpectrumTest, LineVisualizerDrawsTheBandsAcrossItsWidth) {
    GameObject& object = scene().createObject("Line");
    auto* line = object.addComponent<LineRenderer>();
    auto* visualizer = object.addComponent<LineVisualizer>();
    visualizer->amplitude = 4;
    playTone(20, 0.25f);
    EXPECT_EQ(visualizer->lineRenderer.get(), line);
    // The width of 10 is divided by the 128 points and not by the 127 gaps. Point i lies at i *
    // 0.078125 - 5, so the last one is at 4.921875, a step short of the right edge.
    EXPECT_FLOAT_EQ(visualizer->stepSize, 10.0f / 128);
    ASSERT_EQ(line->positionCount(), 128);
    EXPECT_FLOAT_EQ(line->getPosition(0).x, -5.0f);
    EXPECT_FLOAT_EQ(line->getPosition(127).x, 127 * 10.0f / 128 - 5);
    // The height is the band's value times the amplitude, 0.25 * 4 = 1, and the tolerance is four
    // times as wide for the same reason.
    EXPECT_NEAR(line->getPosition(20).y, 1.0f, 0.08f);
    EXPECT_FLOAT_EQ(line->getPosition(20).y, visualizer->samples[20] * 4);
    EXPECT_LT(line->getPosition(100).y, 0.04f);
}

TEST_F(LibrarySpectrumTest, SharedLineDrawsWhatTheManagerRead) {
    scene().createObject("Analyser").addComponent<VisualizationManager>();
    GameObject& object = scene().createObject("Line");
    auto* line = object.addComponent<LineRenderer>();
    auto* visualizer = object.addComponent<LineVisualizerUsingVisualizationManager>();
    visualizer->size = 4;
    // Draws the first 64 of the 1024 shared bands, so the step is 4 / 64 = 0.0625 and point 1 lies
    // at 0.0625 - 2 = -1.9375.
    visualizer->cutoffSample = 64;
    playTone(10, 0.5f);
    ASSERT_EQ(line->positionCount(), 64);
    EXPECT_FLOAT_EQ(line->getPosition(1).x, 4.0f / 64 - 2);
    EXPECT_NEAR(line->getPosition(10).y, 0.5f, 0.02f);
}

TEST_F(LibrarySpectrumTest, SpawnsOncePerFrameWhileTheBandIsLoud) {
    struct Case {
        int toneBand;
        float threshold;
        int perFrame;
    };
    // The spawner listens to band 30 in each case. A tone of 0.8 there passes 0.5 but not 0.9, and
    // a tone on band 60 leaves band 30 quiet.
    const Case cases[] = {{30, 0.5f, 1}, {30, 0.9f, 0}, {60, 0.5f, 0}};
    for (const Case& c : cases) {
        GameObject& original = spark();
        GameObject& spawner = scene().createObject("Spawner");
        spawner.transform().setPosition(Vector3(1, 2, 3));
        auto* spawn = spawner.addComponent<SpawnBasedOnAudio>();
        spawn->objectTemplate = original;
        spawn->frequency = 30;
        spawn->spawnThreshold = c.threshold;
        spawn->fftWindow = FFTWindow::Hanning;
        playTone(c.toneBand, 0.8f);
        // Copies may already have appeared while playTone() ran its frames, so the count starts
        // here and the original cancels out in the difference.
        const int before = copiesOf("Spark");
        frames(5);
        EXPECT_EQ(copiesOf("Spark") - before, 5 * c.perFrame) << "tone " << c.toneBand;
        // The old tone and spawner would otherwise go on into the next case, where a leftover tone
        // on band 30 would make the quiet case spawn. The frame below completes the removal.
        for (GameObject* object : scene().objectsInHierarchyOrder())
            if (object->name() == "Spark" || object->name() == "Spawner" ||
                object->name() == "Tone")
                scene().destroy(*object);
        frames(1);
    }
}

TEST_F(LibrarySpectrumTest, CopiesAppearAtTheSpawnersPose) {
    scene().createObject("Analyser").addComponent<VisualizationManager>();
    GameObject& original = spark();
    GameObject& spawner = scene().createObject("Spawner");
    spawner.transform().setPosition(Vector3(1, 2, 3));
    // A turn that differs from the unrotated original shows that the copy takes the spawner's
    // rotation and not just its position.
    spawner.transform().setEulerAngles(Vector3(0, 90, 0));
    auto* spawn = spawner.addComponent<SpawnBasedOnVisualizationManager>();
    spawn->objectTemplate = original;
    spawn->frequency = 12;
    playTone(12, 0.8f);
    std::vector<GameObject*> copies;
    for (GameObject* object : scene().objectsInHierarchyOrder())
        if (object->name() == "Spark" && object != &original) copies.push_back(object);
    // Guards the calls to back() below, which need at least one copy.
    ASSERT_FALSE(copies.empty());
    EXPECT_NEAR(glm::distance(copies.back()->transform().position(), Vector3(1, 2, 3)), 0, 1e-5f);
    EXPECT_NEAR(copies.back()->transform().eulerAngles().y, 90, 1e-3f);
}

TEST_F(LibrarySpectrumTest, ABandOutsideTheSpectrumIsReportedOnce) {
    auto* spawn = scene().createObject("Spawner").addComponent<SpawnBasedOnAudio>();
    spawn->objectTemplate = spark();
    // The bands are numbered 0 to 1023, so 1024 is the first index outside. The check fails in
    // three frames running, but a single error may be logged.
    spawn->frequency = 1024;
    frames(3);
    EXPECT_EQ(errorCount(), 1);
    EXPECT_TRUE(logged("band 1024 is outside the 1024 bands"));
}

}  // namespace
}  // namespace ragbox::test
