// rigidChild switches the rigid bodies of an object and its active descendants.
#include <algorithm>
#include <functional>

#include "BodyFixture.h"

namespace ragbox::test {
namespace {

// Builds small trees of limbs, puts the switch on the root and checks which bodies SetKinematic
// reaches. Most tests first set the whole tree to kinematic and then switch back after changing
// it, so a body that still reads kinematic is one the call passed over. A frame is run after the
// switch is added and before its first call.
class RigidChildTest : public BodyFixture {
protected:
    // With a null parent the object stands at the top of the scene. The position is set after
    // parenting and is a world position, so a child's place does not depend on its parent's.
    GameObject& limb(const std::string& name, Transform* parent, const Vector3& position) {
        GameObject& object = scene().createObject(name, parent);
        object.transform().setPosition(position);
        object.addComponent<SphereCollider>()->setRadius(0.2f);
        object.addComponent<Rigidbody>();
        return object;
    }
    // The object must have a Rigidbody, as the pointer is not checked.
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
    switcher->SetKinematic(true);
    EXPECT_TRUE(kinematic(root) && kinematic(arm) && kinematic(hand) && kinematic(leg));

    arm.setActive(false);  // and with it the hand
    switcher->SetKinematic(false);
    EXPECT_FALSE(kinematic(root));
    EXPECT_FALSE(kinematic(leg));
    EXPECT_TRUE(kinematic(arm));
    EXPECT_TRUE(kinematic(hand));
}

// Covers the edge where the search below the root has nothing active to find: the root's own body
// must still be switched.
TEST_F(RigidChildTest, OnlyTheRootChangesWhenEveryLimbIsInactive) {
    GameObject& root = limb("Root", nullptr, Vector3(0, 3, 0));
    GameObject& arm = limb("Arm", &root.transform(), Vector3(1, 3, 0));
    auto* switcher = root.addComponent<rigidChild>();
    frames(1);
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
    frames(30);
    EXPECT_FLOAT_EQ(root.transform().position().y, 3);
    switcher->SetKinematic(false);
    frames(30);
    EXPECT_LT(root.transform().position().y, 2.5f);
}

// The switch keeps the bodies it found until the subtree changes; after each kind of change it
// must act on exactly the bodies a fresh search finds, and on no other.
TEST_F(RigidChildTest, ActsOnTheBodiesTheSubtreeHasNowAfterEveryKindOfChange) {
    // Each object is the raw material for one or more changes below: Bare has no body yet,
    // Outsider starts outside the tree, and Sleeper is inactive before the switch first acts.
    GameObject& root = limb("Root", nullptr, Vector3(0, 3, 0));
    GameObject& arm = limb("Arm", &root.transform(), Vector3(1, 3, 0));
    GameObject& bare = scene().createObject("Bare", &root.transform());
    GameObject& outsider = limb("Outsider", nullptr, Vector3(5, 3, 0));
    GameObject& sleeper = limb("Sleeper", &root.transform(), Vector3(0, 2, 0));
    sleeper.setActive(false);
    auto* switcher = root.addComponent<rigidChild>();
    frames(1);
    switcher->SetKinematic(true);
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The order matters, as later steps build on earlier ones. Hand and Outsider are put under
    // Arm, so moving Arm out takes both along, and the body removed from Bare is the one added in
    // the second step.
    const std::vector<Change> changes = {
        {"a new child with a body", [&] { limb("Hand", &arm.transform(), Vector3(2, 3, 0)); }},
        {"a body added to a child", [&] { bare.addComponent<Rigidbody>(); }},
        {"an object moved in", [&] { outsider.transform().setParent(&arm.transform()); }},
        {"an object moved out", [&] { arm.transform().setParent(nullptr); }},
        {"an inactive child turned active", [&] { sleeper.setActive(true); }},
        {"a body removed", [&] { scene().destroy(*bare.getComponent<Rigidbody>()); }},
        {"an object destroyed", [&] { scene().destroy(sleeper); }},
    };
    // Matches the SetKinematic(true) above and is flipped before each call, so every round asks
    // for the opposite of the last one and a skipped body shows.
    bool value = true;
    for (const Change& change : changes) {
        change.make();
        frames(1);  // destroys are carried out at the end of the frame
        std::vector<Rigidbody*> before;
        // Gathers bodies from the whole scene, not just the subtree, so that a body wrongly
        // switched outside it is noticed too.
        for (GameObject* o : scene().objectsInHierarchyOrder()) {
            for (Rigidbody* b : o->getComponents<Rigidbody>()) before.push_back(b);
        }
        std::vector<bool> kinematicBefore;
        for (Rigidbody* b : before) kinematicBefore.push_back(b->isKinematic());
        value = !value;
        switcher->SetKinematic(value);
        // The fresh search is the yardstick: it looks at the tree as it is now, whatever the
        // switch has kept.
        std::vector<Rigidbody*> reached = root.getComponentsInChildren<Rigidbody>();
        for (size_t i = 0; i < before.size(); ++i) {
            bool inSubtree = std::find(reached.begin(), reached.end(), before[i]) != reached.end();
            // When Arm is moved out, in the fourth round, value is true; Arm, Hand and Outsider
            // were set to false in the third round and must stay false while the root turns true.
            EXPECT_EQ(before[i]->isKinematic(), inSubtree ? value : bool(kinematicBefore[i]))
                << change.what << ": " << before[i]->gameObject().path();
        }
    }
}

// The message finds the method by its name and takes the value wrapped in an Arg; the result of 1
// matches the single rigidChild on the root.
TEST_F(RigidChildTest, IsCalledByNameFromScenesAndEvents) {
    GameObject& root = limb("Root", nullptr, Vector3(0, 3, 0));
    root.addComponent<rigidChild>();
    frames(1);
    EXPECT_EQ(root.sendMessage("SetKinematic", Arg{true}), 1);
    EXPECT_TRUE(kinematic(root));
}

}  // namespace
}  // namespace ragbox::test
