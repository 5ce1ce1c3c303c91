// Launch angles and arc previews: angles that really reach the target at any height, the
// maximum range (equal angles) and just beyond it (HUD hidden), targets straight above and
// below; the arc preview's points, its end on a surface, the impact marker made once and
// reused, and point counts that never write past the line's end.
#include <cmath>

#include "TargetingFixture.h"
#include "game/library/targeting/BallisticTargeting.h"
#include "game/library/targeting/RenderBallisticPath.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"

namespace ragbox::test {
namespace {

constexpr float kRadiansPerDegree = 0.017453292f;

/// A launcher at the origin aiming at a target object, with its indicators and HUD objects;
/// gravity is 10 so that the boundary cases are exact in single precision.
class LibraryTargetingBallistic : public TargetingFixture {
protected:
    LibraryTargetingBallistic() {
        Physics::setGravity(engine, Vector3(0, -10, 0));
        launcher = &behaviourAt<BallisticTargeting>("Launcher", Vector3(0));
        targetObject = &scene().createObject("Target");
        launcher->target = targetObject->transform();
        indicator1 = &scene().createObject("Low", &launcher->transform()).transform();
        indicator2 = &scene().createObject("High", &launcher->transform()).transform();
        hud1 = &scene().createObject("HudLow");
        hud2 = &scene().createObject("HudHigh");
        launcher->targetIndicator1 = *indicator1;
        launcher->targetIndicator2 = *indicator2;
        launcher->targetHUD1 = *hud1;
        launcher->targetHUD2 = *hud2;
    }
    void aimAt(const Vector3& position, float speed) {
        targetObject->transform().setPosition(position);
        launcher->velocity = speed;
    }
    /// Elevation in degrees of an indicator's forward axis.
    static float elevation(const Transform& indicator) {
        return std::asin(indicator.forward().y) / kRadiansPerDegree;
    }
    /// Height of a shot at `degrees` and `speed` when it has covered `x` horizontally.
    static float heightAt(float x, float degrees, float speed) {
        float angle = degrees * kRadiansPerDegree, vx = speed * std::cos(angle);
        return x * std::tan(angle) - 10 * x * x / (2 * vx * vx);
    }

    BallisticTargeting* launcher = nullptr;
    GameObject* targetObject = nullptr;
    Transform* indicator1 = nullptr;
    Transform* indicator2 = nullptr;
    GameObject* hud1 = nullptr;
    GameObject* hud2 = nullptr;
};

TEST_F(LibraryTargetingBallistic, BothAnglesReachTheTargetWhateverItsHeight) {
    const struct {
        Vector3 target;
        float speed;
    } cases[] = {{{0, 0, 10}, 20}, {{6, 5, 8}, 20}, {{0, -4, 12}, 15}, {{-3, 2, -3}, 12}};
    for (const auto& c : cases) {
        aimAt(c.target, c.speed);
        launcher->onStart();
        auto angles = launcher->CalculateTrajectoryAngles();
        ASSERT_TRUE(angles) << c.target.x << "," << c.target.y << "," << c.target.z;
        float x = glm::length(Vector3(c.target.x, 0, c.target.z));
        EXPECT_LT(angles->lowAngle, angles->highAngle);
        EXPECT_NEAR(heightAt(x, angles->lowAngle, c.speed), c.target.y, 1e-3f) << "low, x " << x;
        EXPECT_NEAR(heightAt(x, angles->highAngle, c.speed), c.target.y, 1e-2f) << "high, x " << x;
    }
}

TEST_F(LibraryTargetingBallistic, LevelTargetGivesTheTextbookAnglesOfReach) {
    aimAt({0, 0, 10}, 20);
    launcher->onStart();
    auto angles = launcher->CalculateTrajectoryAngles();
    ASSERT_TRUE(angles);
    float low = 0.5f * std::asin(10.0f * 10 / 400) / kRadiansPerDegree;
    EXPECT_NEAR(angles->lowAngle, low, 1e-3f);
    EXPECT_NEAR(angles->highAngle, 90 - low, 1e-3f);
}

// Speed 10 under gravity 10 reaches at most 10 units on level ground, at 45 degrees.
TEST_F(LibraryTargetingBallistic, BoundaryAndVerticalCases) {
    const struct {
        const char* name;
        Vector3 target;
        bool reachable;
        float low, high;
    } cases[] = {
        {"exactly at maximum range", {0, 0, 10}, true, 45, 45},
        {"just beyond maximum range", {0, 0, 10.01f}, false, 0, 0},
        {"straight above, within reach", {0, 3, 0}, true, 90, 90},
        {"straight above, out of reach", {0, 6, 0}, false, 0, 0},
        {"straight below", {0, -3, 0}, true, -90, 90},
    };
    for (const auto& c : cases) {
        aimAt(c.target, 10);
        launcher->onStart();
        auto angles = launcher->CalculateTrajectoryAngles();
        ASSERT_EQ(angles.has_value(), c.reachable) << c.name;
        if (!angles) continue;
        EXPECT_NEAR(angles->lowAngle, c.low, 1e-3f) << c.name;
        EXPECT_NEAR(angles->highAngle, c.high, 1e-3f) << c.name;
    }
}

TEST_F(LibraryTargetingBallistic, FrameTickPitchesIndicatorsAndHidesHudOutOfReach) {
    aimAt({0, 0, 10}, 20);
    steps();
    auto angles = launcher->CalculateTrajectoryAngles();
    ASSERT_TRUE(angles);
    EXPECT_NEAR(elevation(*indicator1), angles->lowAngle, 1e-3f);
    EXPECT_NEAR(elevation(*indicator2), angles->highAngle, 1e-3f);
    EXPECT_TRUE(hud1->activeSelf() && hud2->activeSelf());
    targetObject->transform().setPosition({0, 0, 100});
    steps();
    EXPECT_FALSE(hud1->activeSelf());
    EXPECT_FALSE(hud2->activeSelf());
    EXPECT_NEAR(elevation(*indicator1), angles->lowAngle, 1e-3f);  // left as it was
    targetObject->transform().setPosition({0, 0, 10});
    steps();
    EXPECT_TRUE(hud1->activeSelf() && hud2->activeSelf());
}

TEST_F(LibraryTargetingBallistic, SpeedIsFixedAtTheStartStep) {
    aimAt({0, 0, 15}, 20);
    steps();
    launcher->velocity = 5;  // would put the target out of reach
    steps();
    EXPECT_TRUE(hud1->activeSelf());
    EXPECT_FLOAT_EQ(launcher->vHyperCubed, 160000);
}

TEST_F(LibraryTargetingBallistic, DebugModeTurnsTowardsTheTargetAndPitchesTheMainCamera) {
    Camera& camera = mainCamera(Vector3(0, 1, -2));
    aimAt({10, 0, 0}, 20);
    launcher->debugMode = true;
    steps();
    expectNear(launcher->transform().forward(), Vector3(1, 0, 0), 1e-5f);
    auto angles = launcher->CalculateTrajectoryAngles();
    EXPECT_NEAR(std::asin(camera.transform().forward().y) / kRadiansPerDegree, angles->highAngle,
                1e-3f);
}

TEST_F(LibraryTargetingBallistic, MissingTargetStopsTheTickAndLogsIt) {
    scene().destroy(*targetObject);
    steps(2);
    EXPECT_TRUE(loggedError("missing reference 'target'"));
    EXPECT_TRUE(hud1->activeSelf() && hud2->activeSelf());
}

/// An arc preview at height 1 firing along +Z, with an inactive marker template.
class LibraryTargetingArc : public TargetingFixture {
protected:
    LibraryTargetingArc() {
        path = &behaviourAt<RenderBallisticPath>("Launcher", kOrigin);
        line = path->gameObject().addComponent<LineRenderer>();
        marker = &scene().createObject("Marker");
        marker->setActive(false);
    }
    static inline const Vector3 kOrigin{0, 1, 0};

    RenderBallisticPath* path = nullptr;
    LineRenderer* line = nullptr;
    GameObject* marker = nullptr;
};

TEST_F(LibraryTargetingArc, OpenSkyDrawsEveryPointOfExplicitEulerSteps) {
    path->explosionDisplay = *marker;
    steps();
    ASSERT_EQ(line->positionCount(), 500);
    const float dt = 0.02f, g = -9.81f;
    for (int n : {0, 1, 2, 499}) {
        // Position first with the old velocity: p_n = p0 + n u dt + g dt² n(n-1)/2.
        Vector3 expected =
            kOrigin + Vector3(0, 0, 10) * (dt * n) + Vector3(0, g, 0) * (dt * dt * n * (n - 1) / 2);
        expectNear(line->getPosition(n), expected, 2e-3f);
    }
    EXPECT_EQ(path->explosionDisplayInstance.get(), nullptr);
    EXPECT_EQ(log().errorCount(), 0);
}

TEST_F(LibraryTargetingArc, ArcEndsOnTheSurfaceWithOneReusedMarker) {
    box("Floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
    path->explosionDisplay = *marker;
    path->maxTime = 2;
    steps();
    int count = line->positionCount();
    ASSERT_LT(count, 100);
    Vector3 end = line->getPosition(count - 1);
    EXPECT_NEAR(end.y, 0, 1e-3f);
    GameObject* instance = path->explosionDisplayInstance.get();
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(instance, marker);
    EXPECT_TRUE(instance->activeSelf());
    expectNear(instance->transform().position(), end, 1e-4f);
    // Aimed at the sky the arc of 2 s never comes down: the marker hides but stays.
    path->transform().setRotation(rotation::fromEuler({-85, 0, 0}));
    steps();
    EXPECT_EQ(line->positionCount(), 100);
    EXPECT_EQ(path->explosionDisplayInstance.get(), instance);
    EXPECT_FALSE(instance->activeSelf());
    path->transform().setRotation(kIdentityRotation);
    steps();
    EXPECT_EQ(path->explosionDisplayInstance.get(), instance);
    EXPECT_TRUE(instance->activeSelf());
    EXPECT_FALSE(marker->activeSelf());  // the template itself is never touched
}

TEST_F(LibraryTargetingArc, HitWithoutMarkerTemplateStillEndsTheLine) {
    box("Wall", Vector3(0, 1, 3), Vector3(4, 4, 1));
    steps();
    ASSERT_GT(line->positionCount(), 1);
    EXPECT_NEAR(line->getPosition(line->positionCount() - 1).z, 2.5f, 1e-3f);
    EXPECT_EQ(log().errorCount(), 0);
}

TEST_F(LibraryTargetingArc, PointCountsNeverOverrunTheLine) {
    const struct {
        float maxTime, timeResolution;
        int count;
    } cases[] = {{10, 0.02f, 500}, {0.05f, 0.02f, 2}, {1, 0.3f, 3}, {0, 0.02f, 0},
                 {-1, 0.02f, 0},   {1, 0, 0},         {1, -0.1f, 0}};
    for (const auto& c : cases) {
        path->maxTime = c.maxTime;
        path->timeResolution = c.timeResolution;
        steps();
        EXPECT_EQ(line->positionCount(), c.count) << c.maxTime << " / " << c.timeResolution;
    }
    EXPECT_EQ(log().errorCount(), 0);  // no write past the end was refused
}

TEST_F(LibraryTargetingArc, MissingLineRendererIsReported) {
    auto& bare = behaviourAt<RenderBallisticPath>("Bare", kOrigin);
    steps();
    EXPECT_EQ(bare.lineRenderer.get(), nullptr);
    EXPECT_TRUE(loggedError("missing reference 'lineRenderer'"));
}

}  // namespace
}  // namespace ragbox::test
