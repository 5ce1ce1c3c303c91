// The field-of-view kick widens along its curve and always comes back to the resting view.
#include "EffectsFixture.h"

namespace ragbox::test {
namespace {

using FovKickEffect = EffectsTest;

TEST_F(FovKickEffect, WidensOverItsTimeAndReturnsToTheRestingValue) {
    owner->m_FovKick.FOVIncrease = 10;
    owner->m_FovKick.TimeToIncrease = 0.5f;
    owner->m_FovKick.TimeToDecrease = 0.25f;
    owner->m_FovKick.IncreaseCurve = Curve::linear(0, 0, 1, 1);
    owner->m_FovKick.Setup(camera);
    owner->Widen();
    frames(15);  // started between frames: each frame's game time counts, 15 of 30 sixtieths
    EXPECT_NEAR(camera->fieldOfView(), 65.0f, 0.01f);
    frames(20);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 70.0f);

    owner->Narrow();
    frames(20);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
    EXPECT_FLOAT_EQ(owner->m_FovKick.restingFieldOfView(), 60.0f);
}

TEST_F(FovKickEffect, NarrowingHalfWayGoesBackWithoutAJump) {
    owner->m_FovKick.FOVIncrease = 8;
    owner->m_FovKick.Setup(camera);  // default curve: an ease in and out over one second
    owner->Widen();
    frames(30);
    float widest = camera->fieldOfView();
    ASSERT_GT(widest, 61.0f);
    ASSERT_LT(widest, 67.0f);

    owner->Narrow();
    float previous = widest;
    for (int i = 0; i < 90; ++i) {
        frames(1);
        EXPECT_LE(camera->fieldOfView(), previous);
        EXPECT_GT(camera->fieldOfView(), previous - 1.0f) << "frame " << i;
        previous = camera->fieldOfView();
    }
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
}

TEST_F(FovKickEffect, CurveThatDoesNotStartAtZeroStillRestsExactly) {
    owner->m_FovKick.IncreaseCurve = Curve::linear(0, 0.5f, 1, 1);
    owner->m_FovKick.TimeToIncrease = 0.1f;
    owner->m_FovKick.TimeToDecrease = 0.1f;
    owner->m_FovKick.Setup(camera);
    owner->Widen();
    frames(10);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 63.0f);
    owner->Narrow();
    frames(10);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
}

TEST_F(FovKickEffect, CameraDestroyedDuringAKickEndsTheRoutine) {
    owner->m_FovKick.Setup(camera);
    owner->Widen();
    frames(5);
    engine.scene().destroy(*cameraObject);
    frames(5);  // the routine finds no camera and ends; nothing crashes
    owner->Narrow();
    frames(5);
    EXPECT_EQ(engine.log().errorCount(), 0);
}

}  // namespace
}  // namespace ragbox::test
