// The laser dot (placed off the struck surface, made once from the template and then only
// moved, shown and hidden) and the position-vector arrow drawn in the gizmo pass (local and
// world shafts, the head opened towards the view's camera, no head without a camera or a
// direction).
#include <cmath>

#include "TargetingFixture.h"
#include "game/library/targeting/DrawPositionVectorGizmo.h"
#include "game/library/targeting/ProjectLaser.h"
#include "platform/math/VectorMath.h"
#include "platform/render/GizmoPass.h"

namespace ragbox::test {
namespace {

/// A laser at the origin pointing along +Z, a wall 5 ahead and a dot template.
class LibraryTargetingLaser : public TargetingFixture {
protected:
    LibraryTargetingLaser() {
        laser = &behaviourAt<ProjectLaser>("Laser", Vector3(0));
        wall = &box("Wall", Vector3(0, 0, 5.5f), Vector3(4, 4, 1));
        dot = &scene().createObject("Dot");
        laser->laser = *dot;
    }
    ProjectLaser* laser = nullptr;
    GameObject* wall = nullptr;
    GameObject* dot = nullptr;
};

TEST_F(LibraryTargetingLaser, DotSitsOffTheSurfaceAndIsReused) {
    laser->offset = 0.25f;
    steps();
    GameObject* copy = laser->laserInstance.get();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, dot);
    expectNear(copy->transform().position(), Vector3(0, 0, 4.75f), 1e-3f);
    laser->transform().setRotation(rotation::fromEuler({0, 20, 0}));
    steps();
    EXPECT_EQ(laser->laserInstance.get(), copy);
    expectNear(copy->transform().position(), Vector3(5 * std::tan(0.3490659f), 0, 4.75f), 1e-3f);
}

TEST_F(LibraryTargetingLaser, MissHidesTheDotAndTheNextHitShowsTheSameOne) {
    steps();
    GameObject* copy = laser->laserInstance.get();
    ASSERT_NE(copy, nullptr);
    laser->transform().setRotation(rotation::fromEuler({0, 180, 0}));
    steps();
    EXPECT_FALSE(copy->activeSelf());
    laser->transform().setRotation(kIdentityRotation);
    steps();
    EXPECT_EQ(laser->laserInstance.get(), copy);
    EXPECT_TRUE(copy->activeSelf());
}

TEST_F(LibraryTargetingLaser, FirstCopyKeepsAnInactiveTemplatesStateThenShows) {
    dot->setActive(false);
    steps();
    GameObject* copy = laser->laserInstance.get();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->activeSelf());
    steps();
    EXPECT_TRUE(copy->activeSelf());
}

TEST_F(LibraryTargetingLaser, MissingTemplateIsReportedOnlyWhenSomethingIsHit) {
    laser->laser = nullptr;
    laser->transform().setRotation(rotation::fromEuler({0, 180, 0}));
    steps();
    EXPECT_EQ(log().errorCount(), 0);
    laser->transform().setRotation(kIdentityRotation);
    steps();
    EXPECT_TRUE(loggedError("missing reference 'laser'"));
}

/// A camera looking along +Z and an arrow under a parent at (1, 0, 0).
class LibraryTargetingGizmo : public TargetingFixture {
protected:
    LibraryTargetingGizmo() {
        camera = &mainCamera(Vector3(0, 0, -10));
        parent = &scene().createObject("Parent");
        parent->transform().setPosition(Vector3(1, 0, 0));
        GameObject& object = scene().createObject("Arrow", &parent->transform());
        object.transform().setLocalPosition(Vector3(2, 0, 0));
        arrow = object.addComponent<DrawPositionVectorGizmo>();
        steps();
    }
    std::vector<GizmoLine> draw(Camera* view) { return GizmoPass::run(engine, view); }

    Camera* camera = nullptr;
    GameObject* parent = nullptr;
    DrawPositionVectorGizmo* arrow = nullptr;
};

TEST_F(LibraryTargetingGizmo, ArrowFromParentWithHeadFacingTheCamera) {
    std::vector<GizmoLine> lines = draw(camera);
    ASSERT_EQ(lines.size(), 3u);
    expectNear(lines[0].from, Vector3(1, 0, 0), 1e-6f);
    expectNear(lines[0].to, Vector3(3, 0, 0), 1e-6f);
    // n = +X, f = +Z: cross(n, f) = -Y and cross(f, n) = +Y, each barb leaning back by 0.25.
    expectNear(lines[1].from, Vector3(3, 0, 0), 1e-6f);
    expectNear(lines[1].to, Vector3(2.75f, -0.25f, 0), 1e-5f);
    expectNear(lines[2].to, Vector3(2.75f, 0.25f, 0), 1e-5f);
    for (const GizmoLine& line : lines) EXPECT_EQ(line.color, (Color{0, 1, 0, 1}));
}

TEST_F(LibraryTargetingGizmo, ShaftCases) {
    const struct {
        const char* name;
        bool local, parented;
        Vector3 from;
    } cases[] = {
        {"local position under a parent", true, true, {1, 0, 0}},
        {"world position asked for", false, true, {0, 0, 0}},
        {"local position of a root", true, false, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        arrow->showLocalPosition = c.local;
        arrow->transform().setParent(c.parented ? &parent->transform() : nullptr);
        std::vector<GizmoLine> lines = draw(nullptr);
        ASSERT_EQ(lines.size(), 1u) << c.name << ": no camera, no head";
        expectNear(lines[0].from, c.from, 1e-6f);
        expectNear(lines[0].to, Vector3(3, 0, 0), 1e-6f);
    }
}

// Under a turned parent the head follows the stored local vector, not the world shaft.
TEST_F(LibraryTargetingGizmo, HeadFollowsTheLocalVectorUnderATurnedParent) {
    parent->transform().setRotation(rotation::fromEuler({0, 90, 0}));  // local +X is world -Z
    arrow->color = Color{1, 0, 0, 1};
    arrow->arrowHeadLength = 1;
    std::vector<GizmoLine> lines = draw(camera);
    ASSERT_EQ(lines.size(), 3u);
    Vector3 tip = arrow->transform().position();
    expectNear(lines[0].to, tip, 1e-5f);
    expectNear(lines[1].to, tip + Vector3(-1, -1, 0), 1e-5f);
    EXPECT_EQ(lines[1].color, (Color{1, 0, 0, 1}));
}

TEST_F(LibraryTargetingGizmo, DegenerateDirectionsGiveFinitePoints) {
    const struct {
        const char* name;
        Vector3 local;
    } cases[] = {{"zero position vector", {0, 0, 0}}, {"along the view", {0, 0, 2}}};
    for (const auto& c : cases) {
        arrow->transform().setLocalPosition(c.local);
        for (const GizmoLine& line : draw(camera)) {
            EXPECT_TRUE(vec::isFinite(line.from) && vec::isFinite(line.to)) << c.name;
        }
    }
}

TEST_F(LibraryTargetingGizmo, PlayDrawsNothing) {
    steps(3);
    arrow->setEnabled(false);
    EXPECT_TRUE(draw(camera).empty());
}

}  // namespace
}  // namespace ragbox::test
