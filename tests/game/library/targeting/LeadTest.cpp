// Leading a moving body: the intercept times of AimAhead (a resting target, targets slower
// and faster than the projectile, equal speeds, no distance at all) and where the two lead
// markers put themselves each physics tick.
#include <cmath>

#include "TargetingFixture.h"
#include "game/library/targeting/PositionBasedOnTargetVelocity.h"
#include "game/library/targeting/TargetLeadPosition.h"

namespace ragbox::test {
namespace {

using LibraryTargetingLead = TargetingFixture;

TEST_F(LibraryTargetingLead, AimAheadFindsTheEarliestInterceptOrNone) {
    const struct {
        const char* name;
        Vector3 delta, velocity;
        float speed;
        float expected;  // -1: none; NAN: some positive time, checked by the intercept condition
    } cases[] = {
        {"resting target", {3, 0, 4}, {0, 0, 0}, 2, 2.5f},
        {"slower target crossing", {0, 0, 10}, {3, 0, 0}, 5, 2.5f},
        {"slower target moving away", {0, 0, 10}, {0, 0, 2}, 4, 5},
        {"faster target crossing", {0, 0, 10}, {6, 0, 0}, 5, -1},
        {"faster target moving away", {0, 0, 10}, {0, 0, 6}, 5, -1},
        {"faster target coming closer", {0, 0, 10}, {1, 0, -6}, 5, NAN},
        {"equal speed moving away", {0, 0, 10}, {0, 0, 5}, 5, -1},
        {"equal speed coming closer", {0, 0, 10}, {0, 0, -5}, 5, 1},
        {"target on the muzzle", {0, 0, 0}, {0, 0, 0}, 5, -1},
        {"projectile that does not move", {0, 0, 10}, {0, 0, 0}, 0, -1},
    };
    for (const auto& c : cases) {
        float tau = TargetLeadPosition::AimAhead(c.delta, c.velocity, c.speed);
        if (c.expected == -1) {
            EXPECT_EQ(tau, -1) << c.name;
            continue;
        }
        if (!std::isnan(c.expected)) {
            EXPECT_NEAR(tau, c.expected, 1e-4f) << c.name;
        }
        ASSERT_GT(tau, 0) << c.name;
        EXPECT_NEAR(glm::length(c.delta + c.velocity * tau), c.speed * tau, 1e-3f) << c.name;
    }
}

// Coming closer faster than the projectile there are two meeting times; the first counts.
TEST_F(LibraryTargetingLead, FasterApproachingTargetIsMetAtTheFirstChance) {
    Vector3 delta(0, 0, 10), velocity(0, 0, -8);
    float tau = TargetLeadPosition::AimAhead(delta, velocity, 2);
    EXPECT_NEAR(tau, 1, 1e-5f);  // 10 - 8t = 2t, before 10 - 8t = -2t at 5/3 s
}

class LibraryTargetingLeadMarker : public TargetingFixture {
protected:
    LibraryTargetingLeadMarker() {
        camera = &mainCamera(Vector3(0));
        targetObject = &body("Target", Vector3(0, 0, 10));
        lead = &behaviourAt<TargetLeadPosition>("Lead", Vector3(50));
        lead->target = rb(*targetObject);
        lead->projectileVelocity = 5;
    }

    Camera* camera = nullptr;
    GameObject* targetObject = nullptr;
    TargetLeadPosition* lead = nullptr;
};

TEST_F(LibraryTargetingLeadMarker, RestingTargetPutsTheMarkerOnIt) {
    steps();
    expectNear(lead->transform().position(), Vector3(0, 0, 10), 1e-5f);
}

// The first physics tick reads every body where it was placed, before the step moves it.
TEST_F(LibraryTargetingLeadMarker, MarkerLeadsAMovingTargetByTheInterceptTime) {
    rb(*targetObject).setVelocity(Vector3(3, 0, 0));
    steps();
    expectNear(lead->transform().position(), Vector3(7.5f, 0, 10), 1e-4f);  // met after 2.5 s
}

TEST_F(LibraryTargetingLeadMarker, UnreachableTargetPutsTheMarkerOneSecondBehind) {
    rb(*targetObject).setVelocity(Vector3(0, 0, 9));  // faster than 5, moving away
    steps();
    expectNear(lead->transform().position(), Vector3(0, 0, 1), 1e-4f);
}

TEST_F(LibraryTargetingLeadMarker, ShooterMotionOnTheCameraCounts) {
    // Camera and target move together: relative to the shooter the target rests 10 away.
    camera->gameObject().addComponent<Rigidbody>()->setUseGravity(false);
    rb(camera->gameObject()).setVelocity(Vector3(0, 0, 9));
    rb(*targetObject).setVelocity(Vector3(0, 0, 9));
    steps();
    expectNear(lead->transform().position(), Vector3(0, 0, 10 + 9 * 2), 1e-3f);
}

TEST_F(LibraryTargetingLeadMarker, WithoutMainCameraTheMarkerStays) {
    scene().destroy(camera->gameObject());
    steps();
    rb(*targetObject).setVelocity(Vector3(0, 5, 0));
    steps(2);
    expectNear(lead->transform().position(), Vector3(0, 0, 10), 1e-5f);
    EXPECT_TRUE(loggedError("missing reference 'main camera'"));
}

TEST_F(LibraryTargetingLead, VelocityMarkerSitsWhereTheBodyWillBe) {
    GameObject& target = body("Target", Vector3(1, 2, 3));
    rb(target).setVelocity(Vector3(2, 0, -1));
    auto& marker = behaviourAt<PositionBasedOnTargetVelocity>("Marker", Vector3(0));
    marker.target = rb(target);
    marker.time = 1.5f;
    steps();
    expectNear(marker.transform().position(), Vector3(4, 2, 1.5f), 1e-4f);
    steps();
    expectNear(marker.transform().position(), Vector3(4, 2, 1.5f) + Vector3(2, 0, -1) * kStep,
               1e-4f);
    scene().destroy(target);
    steps(2);
    EXPECT_TRUE(loggedError("missing reference 'target'"));
}

}  // namespace
}  // namespace ragbox::test
