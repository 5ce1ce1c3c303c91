// The movement controller on a real capsule over a real floor, driven through the input
// facade: the stamina pool and the running gate, footsteps and their clip draw, jumping and
// landing, pushing loose bodies, recoil and the look clamp, the view's field-of-view kick and
// the cursor lock.
#include <cmath>

#include "ControlFixture.h"
#include "platform/math/Rotation.h"

namespace ragbox::test {
namespace {

// Drives a hand-built player with scripted input and reads the controller's public fields after a
// chosen number of frames. SetUp builds the floor, then the player, and runs a few idle frames, so
// a test starts with the capsule at rest and the landing already handled. A script line queued by
// input() takes effect in the next frame that runs, and a held key or axis stays as it is until
// another line changes it. The tests detect a footstep by a change of m_NextStep and a sound by
// the clip left in source, since neither raises an event here.
class FirstPersonControllerTest : public ControlFixture {
protected:
    void SetUp() override {
        buildFloor();
        buildPlayer();
        settle();
    }
    /// Camera pitch in degrees, negative looking up.
    float pitch() const {
        float x = rotation::toEuler(camera->transform().localRotation()).x;
        // Angles above 180 are folded to negative ones: a view raised by 2.4 degrees that reads as
        // 357.6 comes back as -2.4.
        return x > 180 ? x - 360 : x;
    }
};

struct GateCase {
    float stamina;
    float pain;
    bool walkingAfterwards;
};

TEST_F(FirstPersonControllerTest, RunningIsRefusedWhileStaminaIsBelowHalfThePain) {
    // Each tick regains 0.1 first (the controller was walking), so 30 reads 30.1.
    const GateCase cases[] = {
        {30, 80, true},                       // 30.1 < 40: refused
        {30, 50, false},                      // 30.1 >= 25: allowed
        {-5, 0, true},                        // stamina below 0 refuses running even without pain
        {100, 0, false}, {19.9f, 40, false},  // 20.0 >= 20: the gate is strict
    };
    // Shift goes down once and stays held through all the cases, so only stamina and pain decide
    // the outcome.
    input("key down left shift");
    for (const GateCase& c : cases) {
        // The flag is reset because the regain depends on it. The 19.9 case follows one that ends
        // running; without the reset it would miss its 0.1, stay below 20 and be refused.
        fps->m_IsWalking = true;
        fps->Stamina = c.stamina;
        body->pain = c.pain;
        frames(1);
        EXPECT_EQ(fps->m_IsWalking, c.walkingAfterwards)
            << "stamina " << c.stamina << ", pain " << c.pain;
    }
}

// Standing still counts as walking for the pool: with no key pressed, ten ticks add 10 x 0.1 = 1.
TEST_F(FirstPersonControllerTest, StaminaRegainsATenthPerTickWhileWalkingButNotInSlowMotion) {
    fps->Stamina = 50;
    frames(10);
    EXPECT_NEAR(fps->Stamina, 51, 1e-4f);
    fps->SlowMo = true;
    frames(10);
    EXPECT_NEAR(fps->Stamina, 51, 1e-4f) << "slow motion stops regeneration, also when standing";
    fps->SlowMo = false;
    fps->Stamina = 100;
    frames(5);
    EXPECT_NEAR(fps->Stamina, 100.1f, 1e-4f) << "regains while at most 100, so it stops at 100.1";
}

TEST_F(FirstPersonControllerTest,
       EveryRunningFootstepCostsTwoAndWalkingRegainsOnlyAfterShiftIsLetGo) {
    input("key down w\nkey down left shift");
    int footsteps = 0;
    float last = fps->m_NextStep;
    frames(1);  // the first tick still regains: the controller walked before it
    // The baseline is read after the first tick, so a regain in that tick cannot disturb the
    // running sum below.
    float expected = fps->Stamina;
    for (int i = 0; i < 150; ++i) {
        frames(1);
        if (fps->m_NextStep != last) {
            last = fps->m_NextStep;
            ++footsteps;
            expected -= 2;
        }
        ASSERT_NEAR(fps->Stamina, expected, 1e-3f) << "tick " << i;
    }
    // Without this minimum the loop would also pass if no footstep had happened and stamina had
    // simply stood still.
    EXPECT_GE(footsteps, 5);
    EXPECT_FALSE(fps->m_IsWalking);
    input("key up left shift");
    frames(1);  // the release tick: the controller was still running at its start
    float released = fps->Stamina;
    frames(10);
    // Ten regains of 0.1 make 1. The tolerance of 0.25 is far below the 2 a running footstep
    // costs, so a single charged footstep would fail here.
    EXPECT_NEAR(fps->Stamina, released + 1, 0.25f) << "walking footsteps cost nothing";
}

TEST_F(FirstPersonControllerTest, AJumpWaitsForTenStaminaAndThenHappensWithoutAnotherPress) {
    fps->Stamina = 8;
    input("key tap space");
    frames(2);
    EXPECT_TRUE(fps->m_Jump) << "the request stays pending";
    EXPECT_FALSE(fps->m_Jumping);
    float startY = player->transform().position().y;
    int waited = 0;
    // Going from 8 to the 10 a jump needs takes about 20 ticks at 0.1, two of which have already
    // run. The limit of 40 ends the loop if the jump does not come.
    while (!fps->m_Jumping && waited < 40) {
        frames(1);
        ++waited;
    }
    ASSERT_TRUE(fps->m_Jumping);
    EXPECT_GE(waited, 15);
    EXPECT_NEAR(fps->Stamina, 0, 0.11f) << "the jump spent its 10 as soon as it could";
    EXPECT_FALSE(fps->m_Jump);
    EXPECT_EQ(source->clip, fps->m_JumpSound);
    frames(10);
    EXPECT_GT(player->transform().position().y, startY + 0.3f);
    EXPECT_FALSE(capsule->isGrounded());
    int airborne = 0;
    while (!capsule->isGrounded() && airborne < 200) {
        frames(1);
        ++airborne;
    }
    frames(1);  // the landing is handled by the frame tick after the grounded move
    EXPECT_FALSE(fps->m_Jumping);
    EXPECT_EQ(source->clip, fps->m_LandSound);
    EXPECT_NEAR(fps->m_NextStep, fps->m_StepCycle + 0.5f, 1e-4f)
        << "no footstep right after landing";
    EXPECT_NEAR(player->transform().position().y, startY, 0.05f);
}

TEST_F(FirstPersonControllerTest, FootstepsNeverRepeatTheClipJustHeardAndFollowTheGround) {
    input("key down w");
    std::vector<AudioClip> heard;
    float last = fps->m_NextStep;
    for (int i = 0; i < 400 && heard.size() < 8; ++i) {
        // The flag changes before the frame runs, so the fifth footstep already draws from the
        // concrete set and the check below looks at the same set.
        if (heard.size() == 4) fps->OnConcrete = true;
        frames(1);
        if (fps->m_NextStep == last) continue;
        last = fps->m_NextStep;
        heard.push_back(source->clip);
        const auto& set = fps->OnConcrete ? fps->m_ConcreteStepSounds : fps->m_GrassStepSounds;
        EXPECT_EQ(set[0], source->clip) << "the clip just heard moves to slot 0";
    }
    // Four footsteps on grass come before the switch, so six leave at least two on concrete,
    // enough to compare a pair from that set too.
    ASSERT_GE(heard.size(), 6u);
    for (size_t i = 1; i < heard.size(); ++i) {
        EXPECT_FALSE(heard[i] == heard[i - 1]) << "footstep " << i << " repeated its clip";
    }
    // A search limited to position 0 can match only at the start, so a result of 0 means the name
    // begins with the stem passed to clips().
    EXPECT_EQ(heard.back().name().rfind("concrete", 0), 0u);
    EXPECT_EQ(heard.front().name().rfind("grass", 0), 0u);
}

TEST_F(FirstPersonControllerTest, AFootstepSetOfOneClipIsReportedAndPlaysNothing) {
    fps->m_GrassStepSounds = clips("only", 1);
    input("key down w");
    frames(120);
    // The landing clip left over from settle() serves as a marker: a footstep that played would
    // have replaced it.
    EXPECT_EQ(source->clip, fps->m_LandSound) << "only the landing after the start was heard";
    EXPECT_EQ(fps->m_GrassStepSounds.size(), 1u);
}

TEST_F(FirstPersonControllerTest, WalkingMovesAlongTheBodysForwardAtWalkingSpeed) {
    Vector3 start = player->transform().position();
    input("axis Vertical 1");
    frames(50);  // one second
    Vector3 moved = player->transform().position() - start;
    // Walking speed 4 over 50 ticks of 0.02 s gives 4 units, and the body looks along +z, so x
    // must not change.
    EXPECT_NEAR(moved.z, 4, 0.15f);
    EXPECT_NEAR(moved.x, 0, 1e-3f);
    EXPECT_TRUE(capsule->isGrounded());
}

TEST_F(FirstPersonControllerTest,
       WalkingIntoALooseBoxPushesItWithATenthOfTheVelocityButStandingOnOneDoesNot) {
    // A weightless box floating in the capsule's way: nothing but the push moves it.
    Rigidbody& box = buildBox(Vector3(0, 0.95f, 1.5f), 0.6f, 2);
    box.setUseGravity(false);
    frames(2);
    input("axis Vertical 1");
    float pushedWith = 0;
    // The loop ends with the frame in which the box first moves, which leaves pushedWith at the
    // speed the capsule had just before that frame.
    for (int i = 0; i < 100 && box.velocity().z <= 0; ++i) {
        // Hit callbacks run inside the move and see the velocity of the move before it.
        pushedWith = glm::length(capsule->velocity());
        frames(1);
    }
    EXPECT_GT(pushedWith, 0.5f);
    // The push acts as an impulse of a tenth of the velocity, divided by the box's mass of 2: a
    // capsule moving at 4 gives the box 0.2.
    EXPECT_NEAR(box.velocity().z, 0.1f * pushedWith / 2, 2e-3f);
    EXPECT_NEAR(box.velocity().x, 0, 2e-3f);

    Rigidbody& step = buildBox(Vector3(5, 0.25f, 0), 0.5f, 2);
    frames(20);
    // The box's top is at 0.25 + 0.25 = 0.5, and the capsule's centre belongs 0.95 above whatever
    // it stands on. The axis must return to 0 as well, or the player would walk off the box.
    player->transform().setPosition(Vector3(5, 0.5f + 0.95f, 0));
    input("axis Vertical 0");
    Vector3 rest = step.transform().position();
    frames(30);
    EXPECT_TRUE(capsule->isGrounded());
    EXPECT_LT(glm::distance(step.transform().position(), rest), 0.01f);
}

TEST_F(FirstPersonControllerTest, RecoilPitchesTheViewUpAtTheNextFrameWithinTheClamp) {
    fps->Shot(2.4f);
    EXPECT_NEAR(pitch(), 0, 1e-4f) << "the view follows only at the next look step";
    frames(1);
    EXPECT_NEAR(pitch(), -2.4f, 1e-3f);
    // Together with the first shot this adds up to 61 x 2.4 = 146.4 degrees, well past the limit
    // of 90.
    for (int shot = 0; shot < 60; ++shot) {
        fps->Shot(2.4f);
        frames(1);
        ASSERT_GE(pitch(), -90.01f) << "shot " << shot;
    }
    EXPECT_NEAR(pitch(), -90, 1e-2f);
    input("pointer delta 0 -300");  // Mouse Y -30: looking down by 60
    frames(1);
    // The clamp discards the excess instead of storing it: -90 + 60 gives -30, whereas a stored
    // -146.4 would still leave the view at -86.4.
    EXPECT_NEAR(pitch(), -30, 1e-2f) << "the recoil stays until the player looks down";
}

TEST_F(FirstPersonControllerTest, LookAxesTurnTheBodyAndPitchTheCamera) {
    float yaw0 = rotation::toEuler(player->transform().localRotation()).y;
    input("pointer delta 50 20");  // Mouse X 5, Mouse Y 2 at sensitivity 2
    frames(1);
    float yaw = rotation::toEuler(player->transform().localRotation()).y;
    // Horizontal motion turns the body and vertical motion the camera: 5 x 2 gives 10 degrees of
    // yaw, and 2 x 2 gives 4 degrees up, which pitch() reports as -4.
    EXPECT_NEAR(yaw - yaw0, 10, 1e-3f);
    EXPECT_NEAR(pitch(), -4, 1e-3f);
}

struct ClampCase {
    float degrees;
    float clamped;
};

TEST(ClampRotationAroundXAxis, ClampsThePitchOfAnyQuaternionScale) {
    const ClampCase cases[] = {{0, 0}, {45, 45}, {-89, -89}, {120, 90}, {-135, -90}, {179, 90}};
    for (const ClampCase& c : cases) {
        Quaternion q = rotation::angleAxis(c.degrees, Vector3(1, 0, 0));
        // A quaternion and its negative describe the same rotation, and scaling does not change
        // the rotation meant, so the clamp has to give one answer for all three.
        for (float scale : {1.0f, -1.0f, 2.5f}) {
            Quaternion r = glm::normalize(clampRotationAroundXAxis(q * scale, -90, 90));
            // For a turn about x the parts are sin and cos of half the angle, so this recovers it.
            // The sign of w matters: 45 degrees returned with both parts negated would read as
            // -315.
            float angle = 2 * glm::degrees(std::atan2(r.x, r.w));
            EXPECT_NEAR(angle, c.clamped, 1e-3f) << c.degrees << " scaled " << scale;
        }
    }
}

TEST_F(FirstPersonControllerTest, RunningWidensTheViewAndWalkingNarrowsItBack) {
    input("key down w");
    frames(20);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60);
    input("key down left shift");
    frames(25);
    // Half a second into the kick the view must lie strictly between 60 and 63, which shows a
    // gradual change and not a jump.
    float half = camera->fieldOfView();
    EXPECT_GT(half, 60.5f);
    EXPECT_LT(half, 63);
    frames(40);
    EXPECT_NEAR(camera->fieldOfView(), 63, 1e-3f);
    input("key up left shift");
    frames(60);
    EXPECT_NEAR(camera->fieldOfView(), 60, 1e-3f);
}

struct CursorStep {
    const char* line;
    CursorLockMode mode;
    bool visible;
};

TEST_F(FirstPersonControllerTest, EscapeFreesTheCursorAndTheLeftButtonLocksItAgain) {
    // The order matters, as the cursor state carries over from step to step. The tap's release
    // arrives one frame after its press, so its effect shows in the "key up a" step; the a key
    // itself only fills the script.
    const CursorStep steps[] = {
        {"key down a", CursorLockMode::Locked, false},      // locked from the start
        {"key tap escape", CursorLockMode::Locked, false},  // acts when released
        {"key up a", CursorLockMode::None, true},
        {"pointer down 0", CursorLockMode::None, true},
        {"pointer up 0", CursorLockMode::Locked, false},
    };
    for (const CursorStep& s : steps) {
        input(s.line);
        frames(1);
        EXPECT_EQ(engine.input().cursorLockState(), s.mode) << "after " << s.line;
        EXPECT_EQ(engine.input().cursorVisible(), s.visible) << "after " << s.line;
    }
}

}  // namespace
}  // namespace ragbox::test
