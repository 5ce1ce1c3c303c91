// Hiding what is not seen: line of sight to a tagged viewer (clear, blocked, a viewer whose
// collider is on a child, the viewer looked up once), and fog of war (observed objects shown
// only while a sight keeps them in range, the log line, objects that do not listen).
#include "TargetingFixture.h"
#include "game/library/targeting/FogOfWarSight.h"
#include "game/library/targeting/FogOfWarVisibility.h"
#include "game/library/targeting/LineOfSightRendering.h"

namespace ragbox::test {
namespace {

/// A shown box at the origin that hides unless it sees the viewer.
class ShyWorld : public TargetingWorld {
public:
    ShyWorld() {
        GameObject& object = box("Shy", Vector3(0));
        object.setLayer(kIgnoreRaycastLayer);  // its own collider never blocks the ray
        sight = object.addComponent<LineOfSightRendering>();
        sight->layerMask = kDefaultRaycastLayers;
        renderer = object.getComponent<Renderer>();
    }
    GameObject& viewer(const Vector3& position) {
        GameObject& v = body("Viewer", position);
        v.setTag("Player");
        return v;
    }

    LineOfSightRendering* sight = nullptr;
    Renderer* renderer = nullptr;
};

class LibraryTargetingLineOfSight : public ::testing::Test, public ShyWorld {};

TEST_F(LibraryTargetingLineOfSight, RendererFollowsWhatStandsBetween) {
    const struct {
        const char* name;
        bool wall, colliderOnChild;
        bool shown;
    } cases[] = {
        {"clear view", false, false, true},
        {"wall in between", true, false, false},
        {"viewer's collider on a child", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShyWorld world;
        GameObject& v = world.viewer(Vector3(0, 0, 8));
        if (c.colliderOnChild) {
            world.scene().destroy(*v.getComponent<Collider>());
            GameObject& shell = world.scene().createObject("Shell", &v.transform());
            shell.addComponent<SphereCollider>()->setRadius(0.5f);
        }
        if (c.wall) world.box("Wall", Vector3(0, 0, 4), Vector3(3, 3, 0.2f));
        world.steps(2);
        EXPECT_EQ(world.renderer->enabled(), c.shown);
        EXPECT_EQ(world.sight->player.get(), &v);
    }
}

TEST_F(LibraryTargetingLineOfSight, WallMovingInAndOutTogglesTheRenderer) {
    viewer(Vector3(0, 0, 8));
    GameObject& wall = box("Wall", Vector3(10, 0, 4), Vector3(3, 3, 0.2f));
    steps();
    EXPECT_TRUE(renderer->enabled());
    wall.transform().setPosition(Vector3(0, 0, 4));
    steps(2);
    EXPECT_FALSE(renderer->enabled());
    wall.transform().setPosition(Vector3(10, 0, 4));
    steps(2);
    EXPECT_TRUE(renderer->enabled());
}

TEST_F(LibraryTargetingLineOfSight, ViewerIsLookedUpOnceAndKept) {
    GameObject& first = viewer(Vector3(0, 0, 8));
    steps();
    first.setTag("Untagged");
    GameObject& second = viewer(Vector3(8, 0, 0));
    steps();
    EXPECT_EQ(sight->player.get(), &first);
    scene().destroy(first);
    steps(2);
    EXPECT_EQ(sight->player.get(), &second);  // empty again: looked up afresh
}

TEST_F(LibraryTargetingLineOfSight, NoViewerInTheSceneStopsTheTick) {
    steps(2);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_TRUE(loggedError("missing reference 'player'"));
}

/// A sight at the origin and observable boxes around it.
class LibraryTargetingFog : public TargetingFixture {
protected:
    LibraryTargetingFog() { sight = &behaviourAt<FogOfWarSight>("Sight", Vector3(0)); }
    GameObject& observable(const std::string& name, const Vector3& position) {
        GameObject& object = box(name, position);
        object.addComponent<FogOfWarVisibility>();
        return object;
    }
    static bool shown(GameObject& object) { return object.getComponent<Renderer>()->enabled(); }

    FogOfWarSight* sight = nullptr;
};

TEST_F(LibraryTargetingFog, OnlyWhatIsInRangeIsShown) {
    GameObject& near = observable("Near", Vector3(0, 0, 5));
    GameObject& far = observable("Far", Vector3(0, 0, 15));
    GameObject& masked = observable("Masked", Vector3(3, 0, 0));
    masked.setLayer(8);
    sight->layerMask = LayerMask{~(1 << 8)};
    steps(2);
    EXPECT_TRUE(shown(near));
    EXPECT_FALSE(shown(far));
    EXPECT_FALSE(shown(masked));
    EXPECT_GE(log().count("Observed"), 1);
}

TEST_F(LibraryTargetingFog, LeavingRangeOrLosingTheSightHidesAtTheNextTick) {
    GameObject& crate = observable("Crate", Vector3(0, 0, 5));
    steps(2);
    ASSERT_TRUE(shown(crate));
    crate.transform().setPosition(Vector3(0, 0, 20));
    steps(2);
    EXPECT_FALSE(shown(crate));
    crate.transform().setPosition(Vector3(0, 0, 5));
    steps(2);
    EXPECT_TRUE(shown(crate));
    sight->setEnabled(false);
    steps(2);
    EXPECT_FALSE(shown(crate));
}

TEST_F(LibraryTargetingFog, ObjectsThatDoNotListenAreSkippedSilently) {
    box("Plain", Vector3(0, 0, 3));
    GameObject& crate = observable("Crate", Vector3(0, 0, 5));
    steps(2);
    EXPECT_TRUE(shown(crate));
    EXPECT_EQ(log().errorCount(), 0);
}

TEST_F(LibraryTargetingFog, VisibilityWithoutRendererIsReported) {
    GameObject& bare = body("Bare", Vector3(0, 0, 2));
    auto* visibility = bare.addComponent<FogOfWarVisibility>();
    steps(2);
    EXPECT_TRUE(visibility->observed);  // the message arrived; the tick stopped at the renderer
    EXPECT_TRUE(loggedError("missing component 'Renderer'"));
}

}  // namespace
}  // namespace ragbox::test
