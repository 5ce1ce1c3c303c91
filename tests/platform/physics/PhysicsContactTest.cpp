/*
 * Checks which contact callbacks reach the two sides of a collision, and what they carry, as boxes
 * land, are lifted, switched off or destroyed. The tests place objects above the fixture's floor,
 * attach probes, run physics steps and then read the recorded lists. A probe records from the
 * moment it is attached, so adding it before or after a box settles decides which contacts are
 * counted.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox::test {
namespace {

class PhysicsContactTest : public PhysicsTest {};

TEST_F(PhysicsContactTest, DroppedBoxReportsTheImpactSpeedBeforeTheSolverStopsIt) {
    floor();
    const float heights[] = {0.5f, 2.0f, 5.0f};
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 3; ++i) {
        // The box's centre sits half its 1 m size above heights[i], so its underside falls exactly
        // that distance. The 4 m spacing keeps the boxes from touching each other.
        GameObject& box =
            dynamicBox("Box" + std::to_string(i), Vector3(4.0f * i, heights[i] + 0.5f, 0));
        probe(box);
        boxes.push_back(&box);
    }
    steps(120);
    for (int i = 0; i < 3; ++i) {
        PhysicsProbe& p = probe(*boxes[i]);
        ASSERT_EQ(p.began.size(), 1u) << "height " << heights[i];
        const Collision& c = p.began[0];
        // A free fall from h ends at sqrt(2gh): 2 m gives sqrt(39.24), about 6.26 m/s. The 5%
        // margin covers the fall being cut into 0.02 s steps.
        float expected = std::sqrt(2 * kGravity * heights[i]);
        EXPECT_NEAR(glm::length(c.relativeVelocity), expected, 0.05f * expected) << heights[i];
        EXPECT_GT(c.relativeVelocity.y, 0) << "the floor approaches the box from below";
        EXPECT_EQ(c.gameObject->name(), "Floor");
        ASSERT_GT(c.contactCount(), 0);
        EXPECT_NEAR(c.contacts()[0].normal.y, 1.0f, 1e-3f) << "normals point at the receiver";
        EXPECT_TRUE(p.ended.empty());
    }
}

TEST_F(PhysicsContactTest, LiftingARestingBoxEndsItsContactOnce) {
    floor();
    GameObject& box = dynamicBox("Box", Vector3(0, 0.6f, 0));
    PhysicsProbe& p = probe(box);
    steps(60);
    ASSERT_EQ(p.began.size(), 1u);
    // Without gravity or speed the box hangs where it is moved to, so no second contact can begin.
    body(box).setUseGravity(false);
    body(box).setVelocity(Vector3(0));
    box.transform().setPosition(Vector3(0, 3, 0));
    steps(30);
    EXPECT_EQ(p.ended.size(), 1u);
    EXPECT_EQ(p.began.size(), 1u);
    EXPECT_EQ(p.ended[0].gameObject->name(), "Floor");
}

TEST_F(PhysicsContactTest, BothSidesHearAndPartsOfACompoundReachTheirBody) {
    GameObject& ground = floor();
    GameObject& crate = object("Crate", Vector3(0, 1.5f, 0));
    crate.addComponent<Rigidbody>();
    // The crate has a body but no collider; the collider sits on this child, so the contact has to
    // name the lid as collider and the crate as rigidbody.
    GameObject& lid = engine.scene().createObject("Lid", &crate.transform());
    lid.addComponent<BoxCollider>()->setSize(Vector3(1, 0.2f, 1));
    probe(ground);
    probe(crate);
    probe(lid);
    steps(60);
    ASSERT_EQ(probe(ground).began.size(), 1u);
    const Collision& seenByFloor = probe(ground).began[0];
    EXPECT_EQ(seenByFloor.collider.get(), lid.getComponent<Collider>());
    EXPECT_EQ(seenByFloor.rigidbody.get(), crate.getComponent<Rigidbody>());
    EXPECT_LT(seenByFloor.contacts()[0].normal.y, -0.99f) << "the floor's normal points down at it";
    EXPECT_EQ(probe(lid).began.size(), 1u);
    EXPECT_EQ(probe(crate).began.size(), 1u) << "the body's object hears its part's contact";
}

TEST_F(PhysicsContactTest, DeactivatedObjectsEndContactsWithoutHearingThemselves) {
    GameObject& ground = floor();
    GameObject& box = dynamicBox("Box", Vector3(0, 0.6f, 0));
    steps(30);
    // This call attaches the floor's probe after the box has landed, so the first landing is not
    // in its began list and the count of 1 at the end is the new contact alone.
    probe(ground).ended.clear();
    PhysicsProbe& boxProbe = probe(box);
    box.setActive(false);
    steps(5);
    EXPECT_EQ(probe(ground).ended.size(), 1u);
    EXPECT_EQ(probe(ground).ended[0].gameObject->name(), "Box");
    EXPECT_TRUE(boxProbe.ended.empty());
    box.setActive(true);
    steps(5);
    EXPECT_EQ(probe(ground).began.size(), 1u) << "touching again begins a new contact";
}

TEST_F(PhysicsContactTest, DestroyedObjectsGetNoCallbacksAndLeaveNoneBehind) {
    GameObject& ground = floor();
    GameObject& box = dynamicBox("Box", Vector3(0, 0.6f, 0));
    probe(ground);
    steps(30);
    engine.scene().destroy(box);
    steps(10);
    EXPECT_TRUE(probe(ground).ended.empty()) << "nothing is handed a collider that is gone";
    EXPECT_EQ(errorsMentioning(""), 0);
}

/// Destroys the other object from inside its own contact callback.
class Shredder : public Behaviour {
public:
    void onContactBegan(const Collision& c) override { destroy(*c.gameObject); }
};

TEST_F(PhysicsContactTest, CallbacksMayDestroyWhatTheyTouch) {
    registerType<Shredder, Behaviour>("TestShredder");
    GameObject& ground = floor();
    ground.addComponent<Shredder>();
    GameObject& a = dynamicBox("A", Vector3(0, 0.6f, 0));
    GameObject& b = dynamicBox("B", Vector3(3, 0.6f, 0));
    probe(a);
    probe(b);
    steps(20);
    // The boxes are looked up by name because a and b refer to objects that have been destroyed.
    EXPECT_EQ(engine.scene().find("A"), nullptr);
    EXPECT_EQ(engine.scene().find("B"), nullptr);
    EXPECT_EQ(errorsMentioning(""), 0);
}

}  // namespace
}  // namespace ragbox::test
