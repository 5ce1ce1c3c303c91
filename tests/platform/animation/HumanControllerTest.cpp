// The shipped human controller on a whole body: it walks with a footstep at each foot
// contact, and the game's bool parameters take it to the poses they name.
#include "AnimationFixture.h"
#include "BuildPaths.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox::test {
namespace {

// Builds the limbs in code, hangs a StepCounter and an Animator on the root and plays the shipped
// "human" controller in frames of 1/60 s. The clips address bones by path from the body, so the
// names and nesting made here must match the file, or the first test's check for an empty error
// log fails. The tests switch poses through bool parameters and read back the state name, the step
// count or a bone's rotation.
class AnimationHuman : public ::testing::Test, public HeadlessGame {
protected:
    AnimationHuman() : HeadlessGame(options(), 1.0f / 60) {
        engine.addModule(std::make_unique<AnimationModule>(engine));
        body = &engine.scene().createObject("Human");
        Transform& pelvis = limb("Pelvis", body->transform());
        Transform& spine = limb("Spine", pelvis);
        limb("Head", spine);
        // The inner call runs first and returns the upper limb's transform, which becomes the
        // parent of the lower one.
        limb("LowerArmL", limb("UpperArmL", spine));
        limb("LowerArmR", limb("UpperArmR", spine));
        limb("LowerLegL", limb("UpperLegL", pelvis));
        limb("LowerLegR", limb("UpperLegR", pelvis));
        steps = body->addComponent<StepCounter>();
        animator = body->addComponent<Animator>();
        animator->setController("human");
    }
    // Called to build the base class's argument, before any member of this class exists, hence
    // static. It also registers the types before the engine is made.
    static EngineOptions options() {
        registerAnimationTypes();
        registerType<StepCounter, Behaviour>("TestStepCounter");
        return quietOptions(1, std::string(RAGBOX_SOURCE_DIR) + "/assets");
    }
    Transform& limb(const std::string& name, Transform& parent) {
        return engine.scene().createObject(name, &parent).transform();
    }
    Quaternion rotationOf(const char* path) {
        // The path starts below the body, as in "Pelvis/Spine", and must exist, since the result
        // is dereferenced unchecked.
        return body->transform().find(path)->localRotation();
    }

    GameObject* body = nullptr;
    StepCounter* steps = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimationHuman, WalksWithAFootstepAtEachContact) {
    // Two full cycles and one frame more, so that rounding in the summed frame times cannot leave
    // the second cycle unfinished.
    frames(60 * 2 + 1);
    EXPECT_EQ(animator->currentStateName(), "walk");
    EXPECT_EQ(steps->steps, 4) << "two steps in each one-second walk cycle";
    EXPECT_EQ(engine.log().errorCount(), 0) << "every bone of the file is on the body";
}

TEST_F(AnimationHuman, GameParametersReachTheirStates) {
    struct Case {
        const char* parameter;
        const char* state;
    };
    for (Case c : {Case{"Running", "run"}, Case{"Angry", "angry"}, Case{"Shooting", "shoot"},
                   Case{"Suicidal", "suicidal"}}) {
        animator->setBool(c.parameter, true);
        frames(40);
        EXPECT_EQ(animator->currentStateName(), c.state) << c.parameter;
        // No frame runs between clearing this parameter and setting the next, so each pose is
        // entered from the one before it. Only the last one is followed back to "walk", by the
        // frames after the loop.
        animator->setBool(c.parameter, false);
    }
    frames(40);
    EXPECT_EQ(animator->currentStateName(), "walk");
}

TEST_F(AnimationHuman, SuicidalPoseRaisesTheRightArmToTheHead) {
    // Lets the walk pose reach the bones first, so that the reference is a walking arm and not the
    // rotation the limb was created with.
    frames(10);
    Quaternion walking = rotationOf("Pelvis/Spine/UpperArmR");
    animator->setBool("Suicidal", true);
    frames(60);
    float raised = rotation::angle(walking, rotationOf("Pelvis/Spine/UpperArmR"));
    EXPECT_GT(raised, 100.0f);
    animator->setEnabled(false);  // the ragdoll switch
    Quaternion held = rotationOf("Pelvis/Spine/UpperArmR");
    frames(30);
    // Compared exactly, without a tolerance: a disabled animator must no longer write to the bone
    // at all.
    EXPECT_EQ(rotationOf("Pelvis/Spine/UpperArmR"), held);
}

}  // namespace
}  // namespace ragbox::test
