/*
 * Checks that joints hold, limit, drive, break and let go of bodies as they are set up to do. The
 * tests build bodies in a known pose, connect them, let the solver run for a number of steps and
 * measure positions and angles, largely from the transforms and not from what the joint reports.
 * Tests of limits track the extreme values over the whole run, since an overshoot of a few steps
 * would not show at the end.
 */
#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RopeJoint.h"
#include "platform/physics/WeldJoint.h"

namespace ragbox::test {
namespace {

class PhysicsJointTest : public PhysicsTest {
protected:
    /// Twist about x and swing of the x axis, degrees, of `relative` (in the joint frame).
    static void twistAndSwing(const Quaternion& relative, float& twist, float& swing) {
        // q and -q are the same rotation; choosing w >= 0 keeps the twist between -180 and 180
        // degrees. A pure 35 degree twist has x = 0.301 and w = 0.954, and 2 atan2(x, w) gives 35
        // back.
        Quaternion q = relative.w < 0 ? -relative : relative;
        twist = glm::degrees(2 * std::atan2(q.x, q.w));
        // A twist about x leaves the x axis in place, so this angle holds the swing alone.
        swing = vec::angle(Vector3(1, 0, 0), q * Vector3(1, 0, 0));
    }
    static Pose poseOf(GameObject& o) {
        return Pose{o.transform().position(), o.transform().rotation()};
    }
};

TEST_F(PhysicsJointTest, AChainOfCharacterJointsStaysWithinItsLimitsWhenDropped) {
    floor();
    const float low = -20, high = 35, swing1 = 25, swing2 = 40;
    std::vector<GameObject*> links;
    Transform* parent = nullptr;
    for (int i = 0; i < 6; ++i) {
        GameObject& link = engine.scene().createObject("Link" + std::to_string(i), parent);
        // Lying along +x, each link's own y axis pointing back at its parent, 1.5 m up.
        link.transform().setPosition(Vector3(0.6f * i, 1.5f, 0));
        link.transform().setRotation(rotation::angleAxis(90, Vector3(0, 0, 1)));
        link.addComponent<Rigidbody>();
        link.addComponent<CapsuleCollider>()->setHeight(0.5f);
        link.getComponent<CapsuleCollider>()->setRadius(0.1f);
        if (i > 0) {
            auto* joint = link.addComponent<CharacterJoint>();
            joint->connectedBody = links.back()->getComponent<Rigidbody>();
            // 0.3 m along y is half the 0.6 m spacing, so the joint sits midway between the two
            // links' centres.
            joint->setAnchor(Vector3(0, 0.3f, 0));
            joint->setAxis(Vector3(0, 1, 0));
            joint->setSwingAxis(Vector3(0, 0, 1));
            joint->setLowTwistLimit({low, 0, 0});
            joint->setHighTwistLimit({high, 0, 0});
            joint->setSwing1Limit({swing1, 0, 0});
            joint->setSwing2Limit({swing2, 0, 0});
        }
        links.push_back(&link);
        parent = &link.transform();
    }
    // Spin the links both ways so that the twist limits are reached.
    for (size_t i = 0; i < links.size(); ++i) {
        // Neighbours turn in opposite senses, 4 rad/s apart about x, and the sign of that
        // difference alternates along the chain, so some joints run towards the low limit and
        // others towards the high one.
        float sign = i % 2 ? 1.0f : -1.0f;
        body(*links[i]).setAngularVelocity(Vector3(2 * sign, 1 * sign, -1 * sign));
    }
    // The joint frame: x along the link (the axis), y along the swing axis.
    const Quaternion frame =
        glm::quat_cast(glm::mat3(Vector3(0, 1, 0), Vector3(0, 0, 1), Vector3(1, 0, 0)));
    float minTwist = 0, maxTwist = 0, maxSwing = 0;
    for (int s = 0; s < 150; ++s) {
        steps();
        for (size_t i = 1; i < links.size(); ++i) {
            // The child's turn seen from its parent, which is the identity at the start since the
            // links share one rotation. Changing it into the joint frame below makes x the twist
            // axis.
            Quaternion rel = glm::inverse(links[i - 1]->transform().rotation()) *
                             links[i]->transform().rotation();
            float twist, swing;
            twistAndSwing(glm::inverse(frame) * rel * frame, twist, swing);
            minTwist = std::min(minTwist, twist);
            maxTwist = std::max(maxTwist, twist);
            maxSwing = std::max(maxSwing, swing);
        }
    }
    const float tolerance = 6;
    EXPECT_GE(minTwist, low - tolerance);
    EXPECT_LE(maxTwist, high + tolerance);
    // The measured swing has no direction, so it is held against the larger of the two swing
    // limits, 40 degrees.
    EXPECT_LE(maxSwing, swing2 + tolerance);
    EXPECT_LT(minTwist, low / 2) << "the spin reached the low twist limit";
    EXPECT_GT(maxTwist, high / 2) << "the spin reached the high twist limit";
    for (size_t i = 1; i < links.size(); ++i) {
        Vector3 a = links[i - 1]->transform().transformPoint(Vector3(0, -0.3f, 0));
        Vector3 b = links[i]->transform().transformPoint(Vector3(0, 0.3f, 0));
        EXPECT_LT(glm::length(a - b), 0.05f) << "link " << i << " stays attached";
    }
}

class PhysicsHingeTest : public PhysicsJointTest {
protected:
    /// A weightless plank on a hinge about z at the world origin.
    HingeJoint& plank() {
        GameObject& o = object("Plank", Vector3(0));
        Rigidbody* rb = o.addComponent<Rigidbody>();
        rb->setUseGravity(false);
        o.addComponent<BoxCollider>()->setSize(Vector3(2, 0.2f, 0.2f));
        HingeJoint* hinge = o.addComponent<HingeJoint>();
        hinge->setAxis(Vector3(0, 0, 1));
        return *hinge;
    }
    // Reads the angle from where the plank's x axis points, as a check on hinge.angle() that does
    // not go through the joint.
    static float turnAboutZ(const Transform& t) {
        Vector3 x = t.rotation() * Vector3(1, 0, 0);
        return glm::degrees(std::atan2(x.y, x.x));
    }
};

TEST_F(PhysicsHingeTest, ASpringDrivesTheHingeToItsTargetAngle) {
    HingeJoint& hinge = plank();
    hinge.setUseSpring(true);
    // The third value is the target angle in degrees; the later target on the other side of zero
    // shows that the sign is kept.
    hinge.setSpring({30, 3, 50});
    steps(200);
    EXPECT_NEAR(hinge.angle(), 50, 1.5f);
    EXPECT_NEAR(turnAboutZ(hinge.transform()), 50, 1.5f) << "positive angles turn about +axis";
    EXPECT_NEAR(hinge.velocity(), 0, 2);
    hinge.setSpring({30, 3, -30});
    steps(200);
    EXPECT_NEAR(hinge.angle(), -30, 1.5f);
    EXPECT_NEAR(hinge.transform().position().x, 0, 1e-2f) << "the hinge holds its anchor";
}

TEST_F(PhysicsHingeTest, LimitsStopTheSwing) {
    HingeJoint& hinge = plank();
    hinge.setUseLimits(true);
    hinge.setLimits({-20, 35, 0});
    // 4 rad/s is about 229 degrees per second, so the plank meets the 35 degree limit after about
    // 0.15 s, well within the 60 steps.
    hinge.gameObject().getComponent<Rigidbody>()->setAngularVelocity(Vector3(0, 0, 4));
    float most = 0;
    for (int i = 0; i < 60; ++i) {
        steps();
        most = std::max(most, turnAboutZ(hinge.transform()));
    }
    EXPECT_LT(most, 35 + 3);
    EXPECT_GT(most, 30);
}

TEST_F(PhysicsJointTest, DestroyingTheJointOrItsConnectedBodyFreesThePart) {
    for (bool destroyJoint : {true, false}) {
        // The second pass works 10 m away, clear of what the first one leaves behind.
        float x = destroyJoint ? 0 : 10;
        GameObject& anchor = dynamicBox("Anchor", Vector3(x, 10, 0), Vector3(0.5f));
        body(anchor).setIsKinematic(true);
        GameObject& part = dynamicBox("Part", Vector3(x, 9, 0), Vector3(0.5f));
        auto* joint = part.addComponent<CharacterJoint>();
        joint->connectedBody = anchor.getComponent<Rigidbody>();
        joint->setAnchor(Vector3(0, 0.5f, 0));
        steps(50);
        EXPECT_NEAR(part.transform().position().y, 9, 0.1f) << "held";
        EXPECT_TRUE(joint->holding());
        if (destroyJoint) {
            engine.scene().destroy(*joint);
        } else {
            engine.scene().destroy(anchor);
        }
        // One second of free fall is 4.9 m, from 9 down to about 4.1, so a height below 6 shows
        // that the part is loose.
        steps(50);
        EXPECT_LT(part.transform().position().y, 6)
            << (destroyJoint ? "joint destroyed" : "anchor destroyed");
    }
}

TEST_F(PhysicsJointTest, AJointBreaksAboveItsBreakForce) {
    GameObject& anchor = dynamicBox("Anchor", Vector3(0, 10, 0), Vector3(0.5f));
    body(anchor).setIsKinematic(true);
    GameObject& part = dynamicBox("Part", Vector3(0, 9, 0), Vector3(0.5f), 50);
    auto* joint = part.addComponent<CharacterJoint>();
    joint->connectedBody = anchor.getComponent<Rigidbody>();
    joint->setAnchor(Vector3(0, 0.5f, 0));
    joint->breakForce = 100;  // the part weighs about 490 N
    steps(50);
    EXPECT_EQ(part.getComponent<CharacterJoint>(), nullptr) << "a broken joint is destroyed";
    EXPECT_LT(part.transform().position().y, 6);
}

TEST_F(PhysicsJointTest, AWeldKeepsThePairInThePoseItWasMadeIn) {
    floor();
    GameObject& a = dynamicBox("A", Vector3(0, 3, 0), Vector3(0.5f));
    GameObject& b = dynamicBox("B", Vector3(0.5f, 3.3f, 0), Vector3(0.5f));
    b.transform().setRotation(rotation::angleAxis(30, Vector3(0, 0, 1)));
    auto* weld = b.addComponent<WeldJoint>();
    weld->connectedBody = a.getComponent<Rigidbody>();
    // The corner of A at (0.25, 3.25) lies about 8 mm inside the tilted B, so with collision
    // between them the solver would push the pair apart against the weld.
    weld->enableCollision = false;
    // B's pose in A's frame, taken before the first step; it stays constant however the pair
    // moves, as long as the weld holds.
    const Pose before = poseOf(a).inverse() * poseOf(b);
    body(a).setAngularVelocity(Vector3(3, 0, 2));
    steps(150);
    EXPECT_TRUE(weld->holding());
    const Pose after = poseOf(a).inverse() * poseOf(b);
    EXPECT_LT(glm::length(after.position - before.position), 0.02f);
    // The absolute value treats q and -q as equal; 0.9995 allows a turn of about 3.6 degrees.
    EXPECT_GT(std::abs(glm::dot(after.rotation, before.rotation)), 0.9995f);
    EXPECT_LT(a.transform().position().y, 1) << "the pair fell and tumbled as one";
}

TEST_F(PhysicsJointTest, ARopeHoldsAtItsLengthAndGoesSlackWhenTheEndsComeCloser) {
    GameObject& hook = dynamicBox("Hook", Vector3(0, 10, 0), Vector3(0.2f));
    body(hook).setIsKinematic(true);
    GameObject& weight = dynamicSphere("Weight", Vector3(0, 9, 0), 0.2f);
    auto* rope = weight.addComponent<RopeJoint>();
    rope->connectedBody = hook.getComponent<Rigidbody>();
    // The ends start 1 m apart, so the weight has 2 m to fall before the rope acts.
    rope->setMaxDistance(3);
    // Slack: the weight falls freely (about 1.96 m in 0.63 s) until the rope is taut.
    steps(30);
    EXPECT_NEAR(weight.transform().position().y, 9 - 0.5f * kGravity * 0.6f * 0.6f, 0.15f);
    steps(200);
    EXPECT_NEAR(glm::distance(rope->ownEndInWorld(), rope->connectedEndInWorld()), 3, 0.05f);
    EXPECT_NEAR(weight.transform().position().y, 7, 0.1f) << "hanging straight below the hook";
    // Pushed up towards the hook, it rises: a rope never pushes back.
    body(weight).setVelocity(Vector3(0, 6, 0));
    steps(10);
    EXPECT_GT(weight.transform().position().y, 7.8f);
}

TEST_F(PhysicsJointTest, ARopeToTheWorldSwingsAboutItsWorldPoint) {
    GameObject& weight = dynamicSphere("Weight", Vector3(2, 5, 0), 0.2f);
    auto* rope = weight.addComponent<RopeJoint>();
    // No connectedBody is set, so the anchor is a point in the world, 2 m from the weight: the
    // rope starts out level and already taut.
    rope->setConnectedAnchor(Vector3(0, 5, 0));
    rope->setMaxDistance(2);
    float lowest = 5, farthest = 0;
    for (int i = 0; i < 150; ++i) {
        steps();
        lowest = std::min(lowest, weight.transform().position().y);
        farthest =
            std::max(farthest, glm::distance(weight.transform().position(), Vector3(0, 5, 0)));
    }
    EXPECT_NEAR(lowest, 3, 0.1f) << "the swing passes under the point";
    EXPECT_LT(farthest, 2.08f);
    EXPECT_EQ(errorsMentioning("rope"), 0);
    // A negative length is refused: the old value stays and one error is logged. The check for no
    // rope errors just before makes sure that the count of 1 comes from this call.
    rope->setMaxDistance(-1);
    EXPECT_EQ(rope->maxDistance(), 2);
    EXPECT_EQ(errorsMentioning("rope length"), 1);
}

}  // namespace
}  // namespace ragbox::test
