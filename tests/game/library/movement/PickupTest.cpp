// Carrying marked objects in front of the camera: what a press of E picks up, easing and
// holding upright, dropping, and the ways the hands are emptied.
#include <functional>

#include "MovementFixture.h"
#include "game/library/movement/PickupObject.h"
#include "game/library/movement/Pickupable.h"
#include "platform/math/Rotation.h"

namespace ragbox::test {
namespace {

/// A camera at (0, 1, 0) looking along +Z with the carrier on it, and a crate resting on a
/// pedestal 4 units ahead, at the camera's height.
class PickupWorld : public MovementWorld {
public:
    PickupWorld() {
        Camera& camera = mainCamera(Vector3(0, 1, 0));
        carrier = camera.gameObject().addComponent<PickupObject>();
        carrier->mainCamera = camera;
        // With the camera at (0, 1, 0) looking along +Z, this puts the carrying point at (0, 1,
        // 2), halfway to the crate.
        carrier->distance = 2;
        carrier->smooth = 5;
        // Centre 0.375 and height 0.75 put the top at 0.75, exactly the underside of a 0.5 crate
        // centred at height 1. Change one and the crate drops or overlaps while settling.
        wall("Pedestal", Vector3(0, 0.375f, 4), Vector3(1, 0.75f, 1));
    }
    // Builds the crate from a static wall and makes it a physics body only when asked, so a test
    // can leave out the body or the mark separately. The yaw of 40 gives the upright checks
    // something to undo.
    GameObject& crate(bool pickupable = true, bool withBody = true) {
        GameObject& object = wall("Crate", Vector3(0, 1, 4), Vector3(0.5f));
        object.transform().setRotation(rotation::angleAxis(40, axis::up));
        if (withBody) object.addComponent<Rigidbody>();
        if (pickupable) object.addComponent<Pickupable>();
        return object;
    }
    PickupObject* carrier = nullptr;
};

class LibraryMovementPickup : public ::testing::Test, public PickupWorld {};

struct AimCase {
    const char* name;
    bool pickupable, withBody, anything;
    bool picksUp;
    // Must not be null, because the test reads its first character to tell whether an error is
    // expected.
    const char* logged;  // a fragment of the one error, or empty
    friend void PrintTo(const AimCase& c, std::ostream* out) { *out << c.name; }
};

class LibraryMovementPickupAim : public ::testing::TestWithParam<AimCase>, public PickupWorld {};

TEST_P(LibraryMovementPickupAim, APressOfEPicksUpOnlyAMarkedBody) {
    const AimCase& c = GetParam();
    GameObject* target = c.anything ? &crate(c.pickupable, c.withBody) : nullptr;
    steps(10);  // let the crate settle
    tap(KeyCode::E);
    EXPECT_EQ(carrier->carrying, c.picksUp);
    // Compares identity, not just the flag: a refused object must leave the reference empty too.
    EXPECT_EQ(carrier->carriedObject.get(), c.picksUp ? target : nullptr);
    // Gravity is switched off while the object is carried and must stay on for a body that was
    // refused. Without a body there is nothing to ask.
    if (target && c.withBody) {
        EXPECT_EQ(rb(*target).useGravity(), !c.picksUp);
    }
    if (*c.logged) {
        EXPECT_TRUE(log().containsFragment(c.logged));
    } else {
        EXPECT_EQ(log().errorCount(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LibraryMovementPickupAim,
                         ::testing::Values(AimCase{"MarkedBody", true, true, true, true, ""},
                                           AimCase{"UnmarkedBody", false, true, true, false, ""},
                                           AimCase{"MarkedWithoutBody", true, false, true, false,
                                                   "missing component 'Rigidbody' on 'Crate'"},
                                           AimCase{"Nothing", false, false, false, false, ""}));

TEST_F(LibraryMovementPickup, CarriedObjectEasesInFrontOfTheCameraUprightAndDropsOnTheNextPress) {
    GameObject& box = crate();
    steps(10);
    tap(KeyCode::E);
    ASSERT_TRUE(carrier->carrying);
    EXPECT_NEAR(box.transform().position().z, 4, 1e-2f)
        << "the press that picks up does not carry yet";
    Vector3 hover(0, 1, 2);
    for (int i = 0; i < 3; ++i) {
        Vector3 before = box.transform().position();
        steps();
        // Each frame closes 0.02 * 5 = 0.1 of the remaining gap. From z = 4 towards 2 that gives
        // 3.8, 3.62, then 3.458. The expectation starts from the measured position, so small
        // physics errors do not add up.
        expectNear(box.transform().position(), before + (hover - before) * (kStep * 5), 2e-3f);
        EXPECT_LT(rotation::angle(box.transform().rotation(), kIdentityRotation), 1e-3f);
    }
    EXPECT_TRUE(carrier->carrying) << "holding E down does not drop";
    // After 200 frames the gap has shrunk by 0.9 to the power 200, which is practically nothing,
    // so the crate must be at the carrying point.
    steps(200);
    expectNear(box.transform().position(), hover, 1e-2f);
    tap(KeyCode::E);
    EXPECT_FALSE(carrier->carrying);
    EXPECT_EQ(carrier->carriedObject.get(), nullptr);
    EXPECT_TRUE(rb(box).useGravity());
    // At z = 2 the crate is clear of the pedestal, which begins at z = 3.5. In 0.4 s it can fall
    // nearly 0.8, well below the checked height.
    steps(20);
    EXPECT_LT(box.transform().position().y, 0.8f) << "it falls once dropped";
}

TEST_F(LibraryMovementPickup, WithoutSmoothingItHoversInPlaceButIsHeldUpright) {
    // A factor of 0 makes the easing step zero, so the position stays put while the rotation is
    // still set upright.
    carrier->smooth = 0;
    GameObject& box = crate();
    steps(10);
    tap(KeyCode::E);
    Vector3 picked = box.transform().position();
    steps(20);
    expectNear(box.transform().position(), picked, 2e-3f);
    EXPECT_LT(rotation::angle(box.transform().rotation(), kIdentityRotation), 1e-3f);
}

TEST_F(LibraryMovementPickup, RotateObjectTurnsTheCarriedObjectAboutItsOwnAxes) {
    GameObject& box = crate();
    steps(10);
    tap(KeyCode::E);
    // One carrying frame first clears the crate's yaw of 40, so the rotation after the message is
    // the turn alone. It is checked without another step, because the next carrying frame would
    // set the crate upright again.
    steps();
    carrier->gameObject().sendMessage("rotateObject");
    EXPECT_LT(rotation::angle(box.transform().rotation(), rotation::fromEuler({5, 10, 15})), 1e-3f);
}

TEST_F(LibraryMovementPickup, AnObjectDestroyedWhileCarriedEmptiesTheHands) {
    GameObject& first = crate();
    steps(10);
    tap(KeyCode::E);
    scene().destroy(first);
    steps(2);
    EXPECT_FALSE(carrier->carrying);
    // A second crate shows that the hands are really free: had the carrier still counted as
    // carrying, this press would have dropped instead of picked up.
    GameObject& second = crate();
    steps(10);
    tap(KeyCode::E);
    EXPECT_EQ(carrier->carriedObject.get(), &second);
}

TEST_F(LibraryMovementPickup, ABodyRemovedWhileCarriedIsStillDropped) {
    GameObject& box = crate();
    steps(10);
    tap(KeyCode::E);
    // Destroys the component but keeps the object, so the carried reference stays valid while the
    // body whose gravity would be restored is gone. Dropping must cope with that without logging
    // an error.
    scene().destroy(*box.getComponent<Rigidbody>());
    steps(2);
    tap(KeyCode::E);
    EXPECT_FALSE(carrier->carrying);
    EXPECT_EQ(log().errorCount(), 0);
}

TEST_F(LibraryMovementPickup, APressWithoutACameraIsLogged) {
    // Undoes the constructor's wiring. The crate is still straight ahead, so the missing camera is
    // the one thing that prevents the pickup.
    carrier->mainCamera = Ref<Camera>();
    crate();
    steps();
    tap(KeyCode::E);
    EXPECT_FALSE(carrier->carrying);
    EXPECT_TRUE(log().containsFragment("missing reference 'mainCamera'"));
}

}  // namespace
}  // namespace ragbox::test
