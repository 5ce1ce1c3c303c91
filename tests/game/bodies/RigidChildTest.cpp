// rigidChild switches the rigid bodies of an object and its active descendants.
#include "BodyFixture.h"

namespace ragbox::test {
namespace {

// Builds little trees of sphere bodies and checks which of them a `rigidChild` on the root turns
// kinematic or simulated. The cases read the flag on each body after a direct call, watch whether
// a body falls, and make the call by message name. Bodies under an inactive object must keep the
// value they had.
class RigidChildTest : public BodyFixture {
protected:
    // `position` is in world space even for a child, because it is set after parenting through
    // `setPosition`.
    GameObject& limb(const std::string& name, Transform* parent, const Vector3& position) {
        GameObject& object = scene().createObject(name, parent);
        object.transform().setPosition(position);
        object.addComponent<SphereCollider>()->setRadius(0.2f);
        object.addComponent<Rigidbody>();
        return object;
    }
    static bool kinematic(GameObject& object) {
        return object.getComponent<Rigidbody>()->isKinematic();
    }
};

TEST_F(RigidChildTest, SwitchesTheRootAndActiveDescendantsOnly) {
    GameObject& root = limb("Root", nullptr, Vector3(0, 3, 0));
    GameObject& arm = limb("Arm", &root.transform(), Vector3(1, 3, 0));
    GameObject& hand = limb("Hand", &arm.transform(), Vector3(2, 3, 0));
    GameObject& leg = limb("Leg", &root.transform(), Vector3(0, 2, 0));
    auto* switcher = root.addComponent<rigidChild>();
    frames(1);
    // Every body starts this step alike, so a body that is still kinematic after the next call was
    // clearly passed over.
    switcher->SetKinematic(true);
    EXPECT_TRUE(kinematic(root) && kinematic(arm) && kinematic(hand) && kinematic(leg));

    arm.setActive(false);  // and with it the hand
    switcher->SetKinematic(false);
    EXPECT_FALSE(kinematic(root));
    EXPECT_FALSE(kinematic(leg));
    EXPECT_TRUE(kinematic(arm));
    EXPECT_TRUE(kinematic(hand));
}

TEST_F(RigidChildTest, OnlyTheRootChangesWhenEveryLimbIsInactive) {
    GameObject& root = limb("Root", nullptr, Vector3(0, 3, 0));
    GameObject& arm = limb("Arm", &root.transform(), Vector3(1, 3, 0));
    auto* switcher = root.addComponent<rigidChild>();
    frames(1);
    // The arm is made kinematic while still active; otherwise its final value could not show that
    // the second call skipped it.
    switcher->SetKinematic(true);
    arm.setActive(false);
    switcher->SetKinematic(false);
    EXPECT_FALSE(kinematic(root));
    EXPECT_TRUE(kinematic(arm));
}

TEST_F(RigidChildTest, SimulatedBodiesFallAndKinematicOnesHoldTheirPlace) {
    GameObject& root = limb("Root", nullptr, Vector3(0, 3, 0));
    auto* switcher = root.addComponent<rigidChild>();
    frames(1);
    switcher->SetKinematic(true);
    switcher->SetKinematic(true);  // the value already set: nothing changes
    // Nothing supports the root, so holding its height exactly can only come from the kinematic
    // flag.
    frames(30);
    EXPECT_FLOAT_EQ(root.transform().position().y, 3);
    switcher->SetKinematic(false);
    frames(30);
    EXPECT_LT(root.transform().position().y, 2.5f);
}

TEST_F(RigidChildTest, IsCalledByNameFromScenesAndEvents) {
    GameObject& root = limb("Root", nullptr, Vector3(0, 3, 0));
    root.addComponent<rigidChild>();
    frames(1);
    // The result 1 means that one receiver took the message, and the flag shows that the boolean
    // argument arrived.
    EXPECT_EQ(root.sendMessage("SetKinematic", Arg{true}), 1);
    EXPECT_TRUE(kinematic(root));
}

}  // namespace
}  // namespace ragbox::test
