// The gravity gun: grabbing and holding with collisions off, throwing along the gun's own
// forward axis, presses that find nothing, objects without a rigid body, and a held object
// that is destroyed.
#include "ForcesFixture.h"
#include "game/library/forces/GravityGun.h"
#include "platform/math/Rotation.h"

namespace ragbox::test {
namespace {

class LibraryForcesGravityGun : public ForcesFixture {
protected:
    LibraryForcesGravityGun() {
        GameObject& gunObject = scene().createObject("Gun");
        gun = gunObject.addComponent<GravityGun>();
        GameObject& anchor = scene().createObject("Hold", &gunObject.transform());
        anchor.transform().setLocalPosition(Vector3(0, 1, 2));
        // Turned, so a throw along the anchor's forward would go sideways.
        anchor.transform().setLocalRotation(rotation::angleAxis(90, axis::up));
        hold = &anchor.transform();
        gun->holdPosition = anchor.transform();
        gun->throwForceMode = ForceMode::VelocityChange;
        gun->throwForce = 8;
    }
    GameObject& crate(float distance) { return body("Crate", Vector3(0, 0, distance), 2); }

    GravityGun* gun = nullptr;
    Transform* hold = nullptr;
};

TEST_F(LibraryForcesGravityGun, PressAtNothingWithinReachStaysEmpty) {
    GameObject& far = crate(12);  // beyond grabDistance 10
    steps();
    press();
    EXPECT_EQ(gun->heldObject.get(), nullptr);
    EXPECT_FALSE(rb(far).isKinematic());
}

TEST_F(LibraryForcesGravityGun, GrabbedObjectHangsAtHoldPositionWithCollisionsOff) {
    GameObject& box = crate(5);
    steps();
    press();
    ASSERT_EQ(gun->heldObject.get(), &box);
    EXPECT_TRUE(rb(box).isKinematic());
    EXPECT_FALSE(box.getComponent<Collider>()->enabled());
    EXPECT_EQ(rb(box).velocity(), Vector3(0));  // the grab press did not throw
    release();
    gun->transform().setPosition(Vector3(3, 0, 0));
    gun->transform().setRotation(rotation::angleAxis(45, axis::up));
    steps(2);
    expectNear(box.transform().position(), hold->position(), 1e-5f);
    EXPECT_LT(rotation::angle(box.transform().rotation(), hold->rotation()), 1e-3f);
    // Nothing bumps into it: a body placed on the held object's spot is not pushed.
    GameObject& other = body("Other", hold->position() + Vector3(0, 0.2f, 0));
    steps(3);
    EXPECT_EQ(rb(other).velocity(), Vector3(0));
}

TEST_F(LibraryForcesGravityGun, SecondPressThrowsAlongTheGunsForward) {
    GameObject& box = crate(5);
    steps();
    press();
    release();
    gun->transform().setRotation(rotation::angleAxis(-90, axis::up));  // gun forward = -X
    press();
    EXPECT_EQ(gun->heldObject.get(), nullptr);
    EXPECT_FALSE(rb(box).isKinematic());
    EXPECT_TRUE(box.getComponent<Collider>()->enabled());
    steps();
    expectNear(rb(box).velocity(), Vector3(-8, 0, 0), 1e-3f);
}

TEST_F(LibraryForcesGravityGun, ObjectWithoutRigidbodyIsNotGrabbed) {
    GameObject& pillar = wall("Pillar", Vector3(0, 0, 4), Vector3(1, 3, 1));
    steps();
    press();
    EXPECT_EQ(gun->heldObject.get(), nullptr);
    expectNear(pillar.transform().position(), Vector3(0, 0, 4), 0);
}

TEST_F(LibraryForcesGravityGun, DestroyedHeldObjectEmptiesTheGun) {
    GameObject& box = crate(5);
    steps();
    press();
    ASSERT_EQ(gun->heldObject.get(), &box);
    scene().destroy(box);
    steps();
    EXPECT_EQ(gun->heldObject.get(), nullptr);
    release();
    GameObject& next = crate(6);
    steps();
    press();
    EXPECT_EQ(gun->heldObject.get(), &next);
    EXPECT_EQ(log().errorCount(), 0);
}

}  // namespace
}  // namespace ragbox::test
