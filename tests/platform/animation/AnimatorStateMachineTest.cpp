// States, transitions on parameters, cross-fades and the pose each state gives its bones.
#include "AnimationFixture.h"

namespace ragbox::test {
namespace {

// Two held poses: idle stands straight, run lifts the left leg 40 degrees.
const char* kTwoStates = R"({
  "parameters": {"Running": "bool", "Speed": "float", "Mode": "int", "Jump": "trigger"},
  "clips": {
    "idle": {"length": 1, "bones": {"Pelvis/UpperLegL": {"rotation": [[0, [0, 0, 0]]]}}},
    "run": {"length": 1, "bones": {"Pelvis/UpperLegL": {"rotation": [[0, [40, 0, 0]]]},
                                   "Pelvis/Head": {"position": [[0, [0, 2, 0]]]}}},
    "hop": {"length": 0.5, "loop": false,
            "bones": {"Pelvis/UpperLegR": {"rotation": [[0, [0, 0, 0]], [0.5, [30, 0, 0]]]}}}
  },
  "states": {
    "idle": {"clip": "idle", "transitions": [
      {"to": "run", "conditions": [{"parameter": "Running", "equals": true}], "blend": 0.2}]},
    "run": {"clip": "run", "transitions": [
      {"to": "idle", "conditions": [{"parameter": "Running", "equals": false}], "blend": 0.2}]},
    "fast": {"clip": "run"},
    "slow": {"clip": "idle"},
    "mode2": {"clip": "idle"},
    "hop": {"clip": "hop", "transitions": [{"to": "idle", "exitTime": 1, "blend": 0}]}
  },
  "anyState": [
    {"to": "hop", "conditions": [{"parameter": "Jump"}], "blend": 0},
    {"to": "fast", "conditions": [{"parameter": "Speed", "greater": 5}], "blend": 0},
    {"to": "slow", "conditions": [{"parameter": "Speed", "less": -5}], "blend": 0},
    {"to": "mode2", "conditions": [{"parameter": "Mode", "equals": 2}], "blend": 0}
  ]
})";

using AnimatorStates = AnimationTest;

// Follows one fade in each direction between two held poses. The current state is already the
// target while the fade runs, so the state name alone cannot tell whether a pose has been reached;
// the leg angle and isInTransition do.
TEST_F(AnimatorStates, BoolTransitionFadesIntoTheTargetPose) {
    writeController("body", kTwoStates);
    Animator& animator = animate("body");
    frames(2);
    EXPECT_EQ(animator.currentStateName(), "idle");
    EXPECT_LT(angleTo(legL, {0, 0, 0}), 0.01f);

    animator.setBool("Running", true);
    frames(6);  // 0.1 s into a 0.2 s fade: on the way, neither pose
    EXPECT_EQ(animator.currentStateName(), "run");
    EXPECT_TRUE(animator.isInTransition());
    // An even blend would stand near 20 degrees here; the bounds only ask for more than 5 from
    // either pose.
    EXPECT_GT(angleTo(legL, {0, 0, 0}), 5.0f);
    EXPECT_GT(angleTo(legL, {40, 0, 0}), 5.0f);

    // Now 18 frames, 0.3 s, have passed since the change, beyond the 0.2 s fade.
    frames(12);
    EXPECT_FALSE(animator.isInTransition());
    EXPECT_LT(angleTo(legL, {40, 0, 0}), 0.01f);
    EXPECT_NEAR(head->localPosition().y, 2.0f, 1e-5f);

    animator.setBool("Running", false);
    frames(20);
    EXPECT_EQ(animator.currentStateName(), "idle");
    EXPECT_LT(angleTo(legL, {0, 0, 0}), 0.01f);
    EXPECT_NEAR(head->localPosition().y, 0.0f, 1e-5f) << "bones a clip leaves out return to rest";
    EXPECT_EQ(engine.log().errorCount(), 0);
}

// Sets one parameter per case and expects the matching any-state transition after a single frame,
// which is enough because those transitions have a blend of 0. Cases that meet no condition stay
// in idle.
TEST_F(AnimatorStates, ConditionsOnEachKindOfParameter) {
    writeController("body", kTwoStates);
    struct Case {
        const char* what;
        void (*set)(Animator&);
        const char* expected;
    };
    // The float comparisons are strict: a Speed of 5 does not pass "greater": 5, while 6 does.
    const Case cases[] = {
        {"float above", [](Animator& a) { a.setFloat("Speed", 6); }, "fast"},
        {"float not above", [](Animator& a) { a.setFloat("Speed", 5); }, "idle"},
        {"float below", [](Animator& a) { a.setFloat("Speed", -6); }, "slow"},
        {"int equal", [](Animator& a) { a.setInteger("Mode", 2); }, "mode2"},
        {"int other", [](Animator& a) { a.setInteger("Mode", 3); }, "idle"},
        {"trigger", [](Animator& a) { a.setTrigger("Jump"); }, "hop"},
    };
    for (const Case& c : cases) {
        // Each case gets its own animator with parameters at their defaults; a shared one would
        // carry Speed = 6 from the first case into the second and end in "fast".
        Animator& animator = animate("body");
        c.set(animator);
        frames(1);
        EXPECT_EQ(animator.currentStateName(), c.expected) << c.what;
        // Removed before the next case, so that two animators never drive the same bones.
        body->scene().destroy(animator);
        frames(1);
    }
}

TEST_F(AnimatorStates, TriggerIsUsedUpAndExitTimeEndsAClip) {
    writeController("body", kTwoStates);
    Animator& animator = animate("body");
    animator.setTrigger("Jump");
    frames(1);
    EXPECT_EQ(animator.currentStateName(), "hop");
    frames(15);  // a quarter second: the clip (0.5 s, exit time 1) is half played
    EXPECT_EQ(animator.currentStateName(), "hop");
    // 15 frames are 0.25 s, half of the clip. One more frame would add 0.033, more than the
    // tolerance, so this also shows that the frame entering the state does not advance the clip.
    EXPECT_NEAR(animator.normalizedTime(), 0.5f, 0.02f);
    // 31 frames in the clip make about 0.517 s, just past its end, where exit time 1 lets it leave
    // for idle.
    frames(16);
    EXPECT_EQ(animator.currentStateName(), "idle") << "the trigger was used up, so no second hop";
    frames(10);
    EXPECT_EQ(animator.currentStateName(), "idle");
}

// Progress is frame time times speed over clip length: 0.1 s * 2 / 0.5 s = 0.4. The clip is
// started with play, so no trigger or transition is involved.
TEST_F(AnimatorStates, SpeedScalesPlaybackAndZeroFreezesIt) {
    writeController("body", kTwoStates);
    Animator& animator = animate("body");
    animator.play("hop");
    animator.speed = 2;
    frames(6);  // 0.1 s at double speed
    EXPECT_NEAR(animator.normalizedTime(), 0.4f, 0.01f);
    animator.speed = 0;
    float frozen = legR->localRotation().x;
    frames(10);
    EXPECT_NEAR(animator.normalizedTime(), 0.4f, 0.01f);
    // Exact equality is intended: at speed 0 the same clip time is sampled each frame, so the leg
    // may not drift at all.
    EXPECT_EQ(legR->localRotation().x, frozen);
}

TEST_F(AnimatorStates, DisabledAnimatorLeavesThePose) {
    writeController("body", kTwoStates);
    Animator& animator = animate("body");
    animator.setBool("Running", true);
    frames(6);  // mid-fade
    ASSERT_TRUE(animator.isInTransition());
    // A copy of the half-faded pose, to compare with after the animator has been off for longer
    // than the fade would have needed.
    Quaternion held = legL->localRotation();

    animator.setEnabled(false);
    frames(30);
    EXPECT_EQ(legL->localRotation(), held);
    legR->setLocalRotation(rotation::fromEuler({10, 0, 0}));  // a ragdoll moving the limb
    frames(5);
    EXPECT_LT(angleTo(legR, {10, 0, 0}), 0.01f);

    animator.setEnabled(true);
    // Running is still true after the pause, and 20 frames exceed a whole 0.2 s fade, so the leg
    // reaches the run pose wherever the blend picks up.
    frames(20);
    EXPECT_LT(angleTo(legL, {40, 0, 0}), 0.01f);
}

// Calls the animator through messages with a single string argument: "Name=value" for the setters,
// a bare state name for Play. The return value of sendMessage is checked as the number of
// receivers, here the one animator.
TEST_F(AnimatorStates, OperationsByNameFromScenesAndEvents) {
    writeController("body", kTwoStates);
    Animator& animator = animate("body");
    EXPECT_EQ(body->sendMessage("SetBool", std::string("Running=true")), 1);
    frames(1);
    EXPECT_TRUE(animator.getBool("Running"));
    EXPECT_EQ(animator.currentStateName(), "run");
    body->sendMessage("SetFloat", std::string("Speed=7.5"));
    EXPECT_FLOAT_EQ(animator.getFloat("Speed"), 7.5f);
    body->sendMessage("SetInteger", std::string("Mode=3"));
    EXPECT_EQ(animator.getInteger("Mode"), 3);
    // Play switches at once. No frame runs after Speed becomes 7.5, since its any-state transition
    // would then lead to "fast".
    body->sendMessage("Play", std::string("slow"));
    EXPECT_EQ(animator.currentStateName(), "slow");
    EXPECT_EQ(engine.log().errorCount(), 0);

    // Three different faults follow: an argument without a value, an unknown parameter name, and a
    // bool written as a float. With the repeated one left out of the log, the count is 3, not 4.
    // The log has to be empty up to here for that number to hold.
    body->sendMessage("SetBool", std::string("Running"));
    animator.setBool("Runing", true);
    animator.setFloat("Running", 1);
    animator.setBool("Runing", true);  // the same fault again is not logged again
    EXPECT_EQ(engine.log().errorCount(), 3);
    EXPECT_TRUE(engine.log().containsFragment("SetBool takes \"Name=true\""));
    EXPECT_TRUE(engine.log().containsFragment("has no parameter 'Runing'"));
    EXPECT_TRUE(engine.log().containsFragment("parameter 'Running' is a bool, not a float"));
}

}  // namespace
}  // namespace ragbox::test
