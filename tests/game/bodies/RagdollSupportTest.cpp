// The small behaviours that make ragdolls work with a scene: GroundChecker, HingeJointTarget,
// painShake, positionClone, eventObject and ConcreteZone.
#include "BodyFixture.h"
#include "game/bodies/ConcreteZone.h"
#include "game/bodies/GroundChecker.h"
#include "game/bodies/HingeJointTarget.h"
#include "game/bodies/eventObject.h"
#include "game/bodies/painShake.h"
#include "game/bodies/positionClone.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/math/Rotation.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/HingeJoint.h"

namespace ragbox::test {
namespace {

// Steps small hand-built scenes through a counted number of frames and checks what the ragdoll
// helper behaviours did to humans, joints, transforms and rigid bodies. A typical case creates
// objects, adds one behaviour, fills its public references by hand, runs frames and then reads the
// resulting state or the engine log. The engine, scene and player come from the base fixture, and
// the two helpers here place a ground probe and compare rotations. The frame counts are part of
// the expectations: a wait of a second or a trigger report is only visible once enough frames have
// run.
class RagdollSupportTest : public BodyFixture {
protected:
    /// A GroundChecker for `h` on its own object `height` above a floor whose top is at 0.
    GroundChecker& checkerAt(Human& h, float height) {
        // The probe is an object of its own, so its height can be chosen without lifting the
        // human; `Char` is the only link between them.
        GameObject& probe = scene().createObject("GroundCheck");
        probe.transform().setPosition(Vector3(20, height, 0));
        auto* checker = probe.addComponent<GroundChecker>();
        checker->Char = h.character;
        return *checker;
    }
    static bool sameRotation(const Quaternion& a, const Quaternion& b) {
        // A quaternion and its negation describe the same turn, so the sign of the dot product is
        // dropped. The dot product is the cosine of half the angle between the two, which makes
        // this bound accept a difference of about 0.16 degrees.
        return std::abs(glm::dot(a, b)) > 1 - 1e-6f;
    }
};

// --- GroundChecker ----------------------------------------------------------------------

TEST_F(RagdollSupportTest, GroundWithinTenUnitsNeverDropsTheHuman) {
    buildFloor(60);
    Human h = buildHuman();
    // 9.9 lies just inside the ten-unit reach, and 120 frames is about twice the wait after which
    // a probe at 10.1 drops the human.
    checkerAt(h, 9.9f);
    frames(120);
    EXPECT_FALSE(h.c().ragdoll);
}

TEST_F(RagdollSupportTest, NoGroundForASecondDropsTheHumanAndEveryLaterRoutineRepeatsIt) {
    buildFloor(60);
    Human h = buildHuman();
    int ragdolls = 0;
    // Counts the switches themselves, because the `ragdoll` flag stays true after the first one
    // and could not show the repeats.
    h.c().onRagdoll.addListener([&](const Arg&) { ++ragdolls; });
    checkerAt(h, 10.1f);
    frames(59);  // 59 frames: the first routine, started in frame 1, still waits
    EXPECT_FALSE(h.c().ragdoll);
    // A routine started in frame n acts in frame n + 60, so frame 61 brings the first switch. Ten
    // more frames complete the routines of frames 2 to 11, which gives 11 switches in all.
    frames(2);
    EXPECT_TRUE(h.c().ragdoll);
    EXPECT_EQ(ragdolls, 1);
    frames(10);
    // One routine per frame tick without ground, each repeating the switch a second later.
    EXPECT_EQ(ragdolls, 11);
}

TEST_F(RagdollSupportTest, AHumanLiftedForLessThanASecondDoesNotFall) {
    buildFloor(60);
    Human h = buildHuman();
    GroundChecker& checker = checkerAt(h, 10.1f);
    frames(30);
    // Routines begun in the first 30 frames are still waiting here. The ground now within reach
    // has to stop them, since 120 more frames would let each one finish its second.
    checker.transform().setPosition(Vector3(20, 1, 0));
    frames(120);
    EXPECT_FALSE(h.c().ragdoll);
}

TEST_F(RagdollSupportTest, GroundCheckerWithoutAHumanIsReportedOnlyWhenItWouldDropIt) {
    buildFloor(60);
    GameObject& probe = scene().createObject("GroundCheck");
    probe.transform().setPosition(Vector3(0, 20, 0));
    probe.addComponent<GroundChecker>();
    // Seventy frames go past the second of waiting, the moment at which `Char` is needed. The
    // missing reference then shows up in the log and does not end the test.
    frames(70);
    EXPECT_TRUE(engine.log().containsFragment("'Char'"));
}

// --- HingeJointTarget -------------------------------------------------------------------

TEST_F(RagdollSupportTest, HingeTargetFollowsTheBoneAngleFiveDegreesInsideTheLimits) {
    // A bone angle above 180 counts as negative, `invert` flips the sign, and the result is held
    // between lower + 5 and upper - 5. So 181 becomes -179 and ends at -85, while 180 stays
    // positive and ends at 85. With limits of -1 and 1 the margins cross, at 4 and -4; the value
    // -0.5 is below the lower one, which wins and gives 4.
    struct Case {
        float bone;
        bool invert;
        float lower, upper;
        float target;
    } cases[] = {
        {350, false, -90, 90, -10}, {100, false, -90, 90, 85}, {180, false, -90, 90, 85},
        {181, false, -90, 90, -85}, {30, true, -90, 90, -30},  {350, true, -90, 90, 10},
        {0, false, 10, 60, 15},     {359.5f, false, -1, 1, 4},  // limits closer than the margins
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.bone << (test.invert ? " inverted" : ""));
        EXPECT_NEAR(HingeJointTarget::targetAngle(test.bone, test.invert, test.lower, test.upper),
                    test.target, 1e-4);
    }
}

TEST_F(RagdollSupportTest, HingeTargetRewritesOnlyTheSpringTarget) {
    GameObject& frame = scene().createObject("Frame");
    frame.addComponent<BoxCollider>();
    frame.addComponent<Rigidbody>()->setIsKinematic(true);
    GameObject& door = scene().createObject("Door");
    door.transform().setPosition(Vector3(1, 0, 0));
    door.addComponent<BoxCollider>();
    door.addComponent<Rigidbody>();
    auto* hinge = door.addComponent<HingeJoint>();
    hinge->connectedBody = frame.getComponent<Rigidbody>();
    hinge->setUseLimits(true);
    hinge->setLimits(JointLimits{-45, 45, 0});
    hinge->setUseSpring(true);
    // Spring 30 and damper 4 have to survive the later rewrites of the target, so the checks below
    // read all three values back.
    hinge->setSpring(JointSpring{30, 4, 0});
    GameObject& bone = scene().createObject("Bone");
    // The two angles lead to different targets, 20 for y and -40 for z, so the target found on the
    // spring also tells which axis flag was obeyed.
    bone.transform().setLocalEulerAngles(Vector3(0, 20, 300));
    auto* follower = door.addComponent<HingeJointTarget>();
    follower->hj = hinge;
    follower->target = bone.transform();
    frames(1);
    EXPECT_EQ(hinge->spring(), (JointSpring{30, 4, 0}));  // no axis chosen: nothing happens

    follower->z = true;
    frames(1);
    EXPECT_NEAR(hinge->spring().targetPosition, -40, 1e-3);  // 300 -> -60, inside [-40, 40]
    EXPECT_FLOAT_EQ(hinge->spring().spring, 30);
    EXPECT_FLOAT_EQ(hinge->spring().damper, 4);

    follower->y = true;  // y comes before z
    frames(1);
    EXPECT_NEAR(hinge->spring().targetPosition, 20, 1e-3);

    follower->hj = nullptr;  // unset: the behaviour does nothing, and reports nothing
    follower->target = nullptr;
    frames(1);
    EXPECT_FALSE(engine.log().containsFragment("HingeJointTarget"));
}

TEST_F(RagdollSupportTest, HingeTargetDrivesARealHingeTowardsTheBone) {
    GameObject& frame = scene().createObject("Frame");
    frame.addComponent<BoxCollider>();
    frame.addComponent<Rigidbody>()->setIsKinematic(true);
    GameObject& flap = scene().createObject("Flap");
    flap.transform().setPosition(Vector3(0, -1, 0));
    flap.addComponent<BoxCollider>()->setSize(Vector3(0.2f, 1, 0.2f));
    auto* body = flap.addComponent<Rigidbody>();
    // Without gravity the spring alone decides where the flap comes to rest; its weight would
    // otherwise pull it away from the target angle.
    body->setUseGravity(false);
    auto* hinge = flap.addComponent<HingeJoint>();
    hinge->connectedBody = frame.getComponent<Rigidbody>();
    // The anchor is the middle of the flap's top end: the centre is at y = -1 and half the height
    // is 0.5, so the flap swings about y = -0.5.
    hinge->setAnchor(Vector3(0, 0.5f, 0));
    hinge->setUseLimits(true);
    hinge->setLimits(JointLimits{-90, 90, 0});
    hinge->setUseSpring(true);
    hinge->setSpring(JointSpring{200, 20, 0});
    GameObject& bone = scene().createObject("Bone");
    // 30 lies well inside the range of -85 to 85 left by the limits, so the hinge should reach the
    // bone's own angle and not a clamped one.
    bone.transform().setLocalEulerAngles(Vector3(30, 0, 0));
    auto* follower = flap.addComponent<HingeJointTarget>();
    follower->hj = hinge;
    follower->target = bone.transform();
    follower->x = true;
    // Unlike the case above, this one reads the simulated angle and not the spring setting, so the
    // damped spring needs time to settle.
    frames(240);
    EXPECT_NEAR(hinge->angle(), 30, 3);
}

// --- painShake --------------------------------------------------------------------------

TEST_F(RagdollSupportTest, PainShakeTwitchesALivingRagdollByAtMostAQuarterDegree) {
    struct Case {
        const char* name;
        float pain;
        bool ragdoll, dead, plus;
        float timeScale;
        bool twitches;
    } cases[] = {
        {"pain 300", 300, true, false, false, 1, true},
        {"pain 300, towards negative", 300, true, false, true, 1, true},
        {"pain 40", 40, true, false, false, 1, true},
        {"pain 0", 0, true, false, false, 1, true},
        {"standing", 200, false, false, false, 1, false},  // 250 would ragdoll it
        {"dead", 300, true, true, false, 1, false},
        {"paused", 300, true, false, false, 0, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Human h = buildHuman();
        // The human gets a frame before the limb exists, so the shake's first tick falls in the
        // measured frame below.
        frames(1);
        GameObject& limb = scene().createObject("Limb");
        limb.transform().setLocalEulerAngles(Vector3(10, 20, 30));
        auto* shake = limb.addComponent<painShake>();
        shake->character = h.character;
        shake->plus = test.plus;
        h.c().ragdoll = test.ragdoll;
        h.c().dead = test.dead;
        h.c().died = test.dead;  // skip the death steps' own ragdoll switch
        engine.time().setTimeScale(test.timeScale);
        Quaternion before = limb.transform().localRotation();
        h.c().pain = test.pain;
        // The draw is lo + (hi - lo) * value(); the Character may tick first and take its
        // 0.01 of pain, so both pains are accepted.
        float u = predictor().value();
        // Works out the expected pose from the predicted draw `u`. With pain 300 and u = 0.6 the
        // product is 180, which is replaced by 45 and then divided by 200, a turn of 0.225 degrees
        // about the forward axis. With pain 40 the product stays below 50 and is used as it is.
        // `plus` mirrors this to the negative side.
        auto twitched = [&](float pain) {
            float r = test.plus ? -pain * u : pain * u;
            if (test.plus && r <= -50) r = -45;
            if (!test.plus && r >= 50) r = 45;
            return before * rotation::angleAxis(r / 200, axis::forward);
        };
        frames(1);
        Quaternion after = limb.transform().localRotation();
        if (test.twitches) {
            EXPECT_TRUE(sameRotation(after, twitched(test.pain)) ||
                        sameRotation(after, twitched(test.pain - 0.01f)))
                << "turned by " << rotation::angle(after, before);
        } else {
            EXPECT_TRUE(sameRotation(after, before))
                << "turned by " << rotation::angle(after, before) << ", ragdoll " << h.c().ragdoll
                << ", dead " << h.c().dead;
        }
        // Holds for the cases that must not twitch as well. The largest turn is 45 / 200 = 0.225
        // degrees, and the rest is room for rounding.
        EXPECT_LE(rotation::angle(after, before), 0.2251f);
        // The cases share one engine, so the zero time scale of the paused case must not reach a
        // later one. The limb is destroyed too, as another live shake would take its own draws and
        // upset the prediction.
        engine.time().setTimeScale(1);
        scene().destroy(limb);
        scene().destroy(*h.root);
        frames(1);
    }
}

// --- positionClone and eventObject ------------------------------------------------------

TEST_F(RagdollSupportTest, PositionCloneCopiesTheWorldRotationOnTheFirstCallOnly) {
    GameObject& holder = scene().createObject("Holder");
    GameObject& parent = scene().createObject("Parent");
    parent.transform().setEulerAngles(Vector3(0, 90, 0));
    // The parent's turn of 90 degrees makes world and local rotation differ, so a copy of the
    // local rotation would fail the check below.
    GameObject& receiver = scene().createObject("Receiver", &parent.transform());
    GameObject& first = scene().createObject("First");
    first.transform().setEulerAngles(Vector3(10, 20, 30));
    GameObject& second = scene().createObject("Second");
    second.transform().setEulerAngles(Vector3(-40, 0, 5));
    auto* clone = holder.addComponent<positionClone>();
    clone->trans = receiver.transform();
    frames(1);

    EXPECT_EQ(holder.sendMessage("CloneActualRot", Arg{Ref<Object>(&first.transform())}), 1);
    EXPECT_TRUE(clone->alreadyDone);
    EXPECT_TRUE(sameRotation(receiver.transform().rotation(), first.transform().rotation()));
    // The second source has a clearly different rotation; the receiver keeping the first one shows
    // that `alreadyDone` blocks the copy.
    clone->CloneActualRot(&second.transform());
    EXPECT_TRUE(sameRotation(receiver.transform().rotation(), first.transform().rotation()));
}

TEST_F(RagdollSupportTest, PositionCloneNeedsItsReceiverAndAnArgument) {
    GameObject& holder = scene().createObject("Holder");
    auto* clone = holder.addComponent<positionClone>();
    frames(1);
    // Each reference is missing once while the other is present: first the receiver `trans`, then
    // the argument.
    EXPECT_THROW(clone->CloneActualRot(&holder.transform()), MissingReference);
    clone->trans = holder.transform();
    EXPECT_THROW(clone->CloneActualRot(nullptr), MissingReference);
    EXPECT_FALSE(clone->alreadyDone);  // a failed call does not use up the copy
}

TEST_F(RagdollSupportTest, EventObjectDetachesKeepingItsPoseAndSwitchesItsBody) {
    GameObject& arm = scene().createObject("Arm");
    arm.transform().setPosition(Vector3(1, 2, 3));
    arm.transform().setEulerAngles(Vector3(0, 45, 0));
    GameObject& hand = scene().createObject("Hand", &arm.transform());
    // An offset under a turned and moved parent gives the hand a local pose unlike its world pose.
    // Detaching without converting one to the other would make it jump.
    hand.transform().setLocalPosition(Vector3(0, -0.5f, 0.2f));
    hand.addComponent<BoxCollider>()->setSize(Vector3(0.1f));
    auto* body = hand.addComponent<Rigidbody>();
    body->setIsKinematic(true);
    auto* events = hand.addComponent<eventObject>();
    frames(1);
    Vector3 position = hand.transform().position();
    Quaternion rotation = hand.transform().rotation();

    EXPECT_EQ(hand.sendMessage("DisconnectFromParent"), 1);
    EXPECT_EQ(hand.transform().parent(), nullptr);
    EXPECT_LT(glm::distance(hand.transform().position(), position), 1e-5f);
    EXPECT_TRUE(sameRotation(hand.transform().rotation(), rotation));

    events->ActivateRigidbody();
    EXPECT_FALSE(body->isKinematic());
    events->DeactivateRigidbody();
    EXPECT_TRUE(body->isKinematic());

    // An object with no Rigidbody makes the switch throw; it is not passed over in silence.
    GameObject& bare = scene().createObject("Bare");
    auto* bareEvents = bare.addComponent<eventObject>();
    EXPECT_THROW(bareEvents->ActivateRigidbody(), MissingReference);
}

// --- ConcreteZone -----------------------------------------------------------------------

TEST_F(RagdollSupportTest, ConcreteZoneFlagsTheControllerWhileItsColliderIsInside) {
    auto* controller = player->addComponent<FirstPersonController>();
    player->transform().setPosition(Vector3(0, 1, -10));
    player->addComponent<CapsuleCollider>();
    // Both visitors are kinematic, so gravity does not carry them off and only the `setPosition`
    // calls move them into or out of the zone.
    player->addComponent<Rigidbody>()->setIsKinematic(true);
    GameObject& stranger = scene().createObject("Stranger");
    stranger.transform().setPosition(Vector3(0, 1, -10));
    stranger.addComponent<SphereCollider>();
    stranger.addComponent<Rigidbody>()->setIsKinematic(true);

    GameObject& zone = scene().createObject("Pavement");
    auto* box = zone.addComponent<BoxCollider>();
    // The zone reaches 2 units from the origin on each axis, so z = -10 and z = 10 are well
    // outside. Three frames after each move give the physics time to report the trigger.
    box->setSize(Vector3(4, 4, 4));
    box->setIsTrigger(true);
    auto* concrete = zone.addComponent<ConcreteZone>();
    concrete->Char = controller;
    frames(3);
    EXPECT_FALSE(controller->OnConcrete);

    stranger.transform().setPosition(Vector3(0, 1, 0));
    frames(3);
    EXPECT_FALSE(controller->OnConcrete);  // another name: ignored

    // The player enters while the stranger is still inside, so the next step can test an ignored
    // exit with the flag already set.
    player->transform().setPosition(Vector3(0.5f, 1, 0));
    frames(3);
    EXPECT_TRUE(controller->OnConcrete);
    stranger.transform().setPosition(Vector3(0, 1, 10));
    frames(3);
    EXPECT_TRUE(controller->OnConcrete);  // the stranger leaving changes nothing

    player->transform().setPosition(Vector3(0, 1, 10));
    frames(3);
    EXPECT_FALSE(controller->OnConcrete);
}

}  // namespace
}  // namespace ragbox::test
