// Distance attenuation and panning towards the listener.
#include "AudioFixture.h"

namespace ragbox::test {
namespace {

class AudioSpatialTest : public AudioTest {
protected:
    AudioSpatialTest() : speaker(source(constantClip(0.8f, 4.0f))) {
        speaker.loop = true;
        speaker.spatialBlend = 1;
        speaker.minDistance = 1;
        speaker.maxDistance = 50;
        speaker.play();
    }

    /// Left and right level, relative to the clip's, with the speaker at `position`.
    std::pair<float, float> heardAt(Vector3 position) {
        speaker.transform().setPosition(position);
        frames(2, kDt);
        return {output(1, 0)[0] / 0.8f, output(1, 1)[0] / 0.8f};
    }

    AudioSource& speaker;
};

TEST_F(AudioSpatialTest, LevelFallsInverselyWithDistance) {
    const std::pair<float, float> cases[] = {{0.5f, 1.0f}, {1, 1.0f},   {2, 0.5f},   {4, 0.25f},
                                             {8, 0.125f},  {50, 0.02f}, {200, 0.02f}};
    for (auto [distance, level] : cases) {
        auto [left, right] = heardAt({0, 0, distance});
        EXPECT_NEAR(left, level, 1e-5f) << distance;
        EXPECT_NEAR(right, level, 1e-5f) << distance;
    }
}

// A small sound (a fuse's click) must fall silent a few metres away, not linger at its level
// at the maximum distance across the whole level.
TEST_F(AudioSpatialTest, LinearRolloffFadesToSilenceAtTheMaximumDistance) {
    speaker.rolloffMode = RolloffMode::Linear;
    speaker.minDistance = 2;
    speaker.maxDistance = 12;
    const std::pair<float, float> cases[] = {{1, 1.0f},     {2, 1.0f}, {7, 0.5f},
                                             {9.5f, 0.25f}, {12, 0},   {40, 0}};
    for (auto [distance, level] : cases) {
        auto [left, right] = heardAt({0, 0, distance});
        EXPECT_NEAR(left, level, 1e-5f) << distance;
        EXPECT_NEAR(right, level, 1e-5f) << distance;
    }
    // A maximum at or below the minimum is a step: full up to it, silent past it.
    EXPECT_FLOAT_EQ(linearAttenuation(3, 5, 1), 1.0f);
    EXPECT_FLOAT_EQ(linearAttenuation(6, 5, 1), 0.0f);
}

TEST_F(AudioSpatialTest, DistanceIsMeasuredFromTheListener) {
    ears->transform().setPosition({10, 0, 0});
    auto [left, right] = heardAt({10, 0, 4});
    EXPECT_NEAR(left, 0.25f, 1e-5f);
    EXPECT_NEAR(right, 0.25f, 1e-5f);
}

TEST_F(AudioSpatialTest, SoundToOneSideIsLouderInThatEar) {
    auto [left, right] = heardAt({4, 0, 0});
    EXPECT_NEAR(right, 0.25f, 1e-5f);
    EXPECT_NEAR(left, 0.25f * (1 - kPanDepth), 1e-5f);
    // Turning the listener round puts the sound on the other side.
    ears->transform().setEulerAngles({0, 180, 0});
    std::tie(left, right) = heardAt({4, 0, 0});
    EXPECT_NEAR(left, 0.25f, 1e-5f);
    EXPECT_NEAR(right, 0.25f * (1 - kPanDepth), 1e-5f);
}

TEST_F(AudioSpatialTest, SpatialBlendMixesFlatAndPlacedSound) {
    speaker.spatialBlend = 0;
    EXPECT_NEAR(heardAt({0, 0, 40}).first, 1.0f, 1e-5f);
    speaker.spatialBlend = 0.5f;
    EXPECT_NEAR(heardAt({0, 0, 4}).first, 0.625f, 1e-5f);
}

TEST_F(AudioSpatialTest, AttenuationLawMatchesItsDefinition) {
    EXPECT_FLOAT_EQ(distanceAttenuation(3, 2, 10), 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(distanceAttenuation(0, 2, 10), 1.0f);
    EXPECT_FLOAT_EQ(distanceAttenuation(100, 2, 10), 0.2f);
    // A maximum below the minimum holds the gain at 1 rather than raising it above.
    EXPECT_FLOAT_EQ(distanceAttenuation(100, 5, 1), 1.0f);
}

}  // namespace
}  // namespace ragbox::test
