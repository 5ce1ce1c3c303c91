// The trigger movers (conveyor and portal) and the raycast announcers with their listener
// that moves to the hit point.
#include <vector>

#include "MovementFixture.h"
#include "game/library/movement/MoveToRaycastPositionFunction.h"
#include "game/library/movement/MoveTriggeredObjectForward.h"
#include "game/library/movement/RaycastPositionWithCallback.h"
#include "game/library/movement/RaycastWithCallback.h"
#include "game/library/movement/TeleportOnVolumeEnter.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"

namespace ragbox::test {
namespace {

using LibraryMovementTriggers = MovementFixture;

TEST_F(LibraryMovementTriggers, ConveyorCarriesAlongItsForwardWhileTheObjectStaysInside) {
    auto& belt = volume<MoveTriggeredObjectForward>("Belt", Vector3(0), Vector3(4, 1, 4));
    belt.transform().setRotation(rotation::angleAxis(90, axis::up));  // forward = +X
    belt.speed = 2;
    GameObject& crate = body("Crate", Vector3(0, 0, 0.5f));
    // Gives the overlap time to begin, so that the distance below is measured over steps spent
    // wholly inside the belt.
    steps(5);
    float x = crate.transform().position().x;
    steps(10);
    // Ten steps at speed 2 make 10 * 2 * 0.02 = 0.4 units. Missing a single step would be off by
    // 0.04, far above the tolerance.
    EXPECT_NEAR(crate.transform().position().x - x, 10 * 2 * kStep, 1e-4f)
        << "every physics step inside";
    EXPECT_NEAR(crate.transform().position().z, 0.5f, 1e-4f);
    // Carried throughout, the crate would travel another 8 units, so stopping near the edge shows
    // that the push ends on leaving.
    steps(200);
    float leftAt = crate.transform().position().x;
    EXPECT_GT(leftAt, 2.0f);
    // The belt reaches x = 2 and the crate's half width adds 0.25, so contact ends at 2.25. The
    // allowance is two more steps of 0.04, giving 2.33.
    EXPECT_LT(leftAt, 2.25f + 2 * 2 * kStep) << "it stops once it has left the belt";
}

// arrivesAt is the exit (10, 5, 0) plus enteringAt minus portalAt. For the moved portal, (3.5,
// 1.5, 3) minus (3, 1, 3) is (0.5, 0.5, 0), which gives (10.5, 5.5, 0). A portal away from the
// origin is needed to tell this offset from the plain world position.
struct PortalCase {
    const char* name;
    Vector3 portalAt;
    Vector3 enteringAt;
    Vector3 arrivesAt;
    friend void PrintTo(const PortalCase& c, std::ostream* out) { *out << c.name; }
};

class LibraryMovementPortal : public ::testing::TestWithParam<PortalCase>, public MovementWorld {};

TEST_P(LibraryMovementPortal, KeepsTheOffsetFromThePortalsOrigin) {
    const PortalCase& c = GetParam();
    Transform& exit = scene().createObject("Exit").transform();
    exit.setPosition(Vector3(10, 5, 0));
    volume<TeleportOnVolumeEnter>("Portal", c.portalAt, Vector3(4, 2, 2)).target = exit;
    GameObject& crate = body("Crate", c.enteringAt);
    steps(2);
    expectNear(crate.transform().position(), c.arrivesAt, 1e-4f);
    steps(5);
    expectNear(crate.transform().position(), c.arrivesAt, 1e-4f);  // teleported once, on entering
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LibraryMovementPortal,
    ::testing::Values(PortalCase{"LeftOfTheOrigin", {0, 0, 0}, {-1, 0, 0}, {9, 5, 0}},
                      PortalCase{
                          "AboveAMovedPortal", {3, 1, 3}, {3.5f, 1.5f, 3}, {10.5f, 5.5f, 0}}));

TEST_F(LibraryMovementPortal, APortalWithoutTargetIsLoggedAndLeavesTheObject) {
    // The target is left unset on purpose. The crate overlaps the volume from the start, so the
    // enter event fires and has to find the reference missing.
    volume<TeleportOnVolumeEnter>("Portal", Vector3(0), Vector3(2));
    GameObject& crate = body("Crate", Vector3(0.5f, 0, 0));
    steps(2);
    EXPECT_TRUE(log().containsFragment("missing reference 'target'"));
    expectNear(crate.transform().position(), Vector3(0.5f, 0, 0), 1e-4f);
}

/// An announcer at the origin looking along +Z, with code listeners recording each raise.
class LibraryMovementRays : public MovementFixture {
protected:
    // Puts both announcers on one object, so turning it turns both rays. The listeners copy each
    // payload into a vector; they dereference the converted argument unchecked, so each callback
    // must raise exactly the type its listener expects.
    LibraryMovementRays() {
        GameObject& eye = scene().createObject("Eye");
        positions = eye.addComponent<RaycastPositionWithCallback>();
        hits = eye.addComponent<RaycastWithCallback>();
        positions->callback.addListener(
            [this](const Arg& a) { points.push_back(*argAs<Vector3>(a)); });
        hits->callback.addListener(
            [this](const Arg& a) { records.push_back(*argAs<RaycastHit>(a)); });
    }
    RaycastPositionWithCallback* positions = nullptr;
    RaycastWithCallback* hits = nullptr;
    std::vector<Vector3> points;
    std::vector<RaycastHit> records;
};

TEST_F(LibraryMovementRays, EveryFrameOnASurfaceRaisesTheHitAndAMissRaisesNothing) {
    GameObject& target = wall("Target", Vector3(0, 0, 5), Vector3(4, 4, 1));
    // One raise per frame, not one per new contact: four steps on an unchanged surface give four
    // entries in each list.
    steps(4);
    ASSERT_EQ(points.size(), 4u);
    ASSERT_EQ(records.size(), 4u);
    // The wall is 1 thick and centred at z = 5, so its near face is at 4.5. The normal points back
    // towards the eye.
    expectNear(points.back(), Vector3(0, 0, 4.5f), 1e-4f);
    expectNear(records.back().point, Vector3(0, 0, 4.5f), 1e-4f);
    expectNear(records.back().normal, Vector3(0, 0, -1), 1e-4f);
    EXPECT_NEAR(records.back().distance, 4.5f, 1e-4f);
    EXPECT_EQ(&records.back().collider->gameObject(), &target);
    // Turns the shared Eye object to face -Z, where there is nothing to hit. The counts staying at
    // 4 show that a miss raises no callback, not even one with an empty hit.
    positions->transform().setRotation(rotation::angleAxis(180, axis::up));
    steps(3);
    EXPECT_EQ(points.size(), 4u);
    EXPECT_EQ(records.size(), 4u);
}

TEST_F(LibraryMovementRays, TheIgnoreRaycastLayerIsLookedThrough) {
    // The glass would be hit at z = 1.9 if its layer counted, so a point at 4.5 proves that the
    // ray passed through it.
    wall("Glass", Vector3(0, 0, 2), Vector3(4, 4, 0.2f)).setLayer(kIgnoreRaycastLayer);
    wall("Target", Vector3(0, 0, 5), Vector3(4, 4, 1));
    steps();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0].z, 4.5f, 1e-4f);
}

TEST_F(LibraryMovementRays, AWiredListenerMovesToTheHitPoint) {
    // Offset in X so that the hit point (0, 0, 5.5) differs from the wall's centre: a marker sent
    // to the object instead of the hit would end at x = 1.
    wall("Target", Vector3(1, 0, 6), Vector3(4, 4, 1));
    auto& marker = behaviourAt<MoveToRaycastPositionFunction>("Marker", Vector3(0, 9, 0));
    // Wires the same method to both announcers by name. The hit record is accepted and moves the
    // marker, while the bare point has the wrong argument type and must be logged without
    // disturbing that move.
    hits->callback.addListener(Ref<Object>(&marker), "MoveToPosition");
    positions->callback.addListener(Ref<Object>(&marker), "MoveToPosition");  // a point is no hit
    steps();
    expectNear(marker.transform().position(), Vector3(0, 0, 5.5f), 1e-4f);
    EXPECT_TRUE(log().containsFragment("MoveToPosition takes value, not vector"));
}

}  // namespace
}  // namespace ragbox::test
