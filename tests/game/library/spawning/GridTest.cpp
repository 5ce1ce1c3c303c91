// The grid spawners: how many copies of which template land where, for counts that make a
// thick shell, a thin one and none at all.
#include "game/library/spawning/GridSpawner.h"
#include "game/library/spawning/GridSpawnerShell.h"
#include "platform/math/Rotation.h"
#include "tests/game/library/spawning/SpawningFixture.h"

namespace ragbox::test {
namespace {

class LibraryGridTest : public SpawningFixture {};

TEST_F(LibraryGridTest, ShellAndInteriorCountsFollowTheBoundary) {
    struct Case {
        int x, y, z;
        int shell, interior;
    };
    const Case cases[] = {{3, 3, 3, 26, 1}, {2, 2, 2, 8, 0}, {4, 3, 5, 54, 6},
                          {1, 5, 5, 25, 0}, {0, 3, 3, 0, 0}, {3, -1, 3, 0, 0}};
    for (const Case& c : cases) {
        SpawningWorld world;
        auto& grid = world.behaviourAt<GridSpawnerShell>("Grid");
        grid.shellObject = world.templateObject("Shell");
        grid.interiorObject = world.templateObject("Inner");
        grid.numObjectsX = c.x;
        grid.numObjectsY = c.y;
        grid.numObjectsZ = c.z;
        world.frames(2);
        EXPECT_EQ(world.countOf("Shell"), c.shell) << c.x << "x" << c.y << "x" << c.z;
        EXPECT_EQ(world.countOf("Inner"), c.interior) << c.x << "x" << c.y << "x" << c.z;
        EXPECT_EQ(world.log().errorCount(), 0);
    }
}

TEST_F(LibraryGridTest, TheOneInteriorCellOfAThreeCubeSitsAtTheCentre) {
    auto& grid = behaviourAt<GridSpawnerShell>("Grid", Vector3(10, 0, 0));
    grid.shellObject = templateObject("Shell");
    grid.interiorObject = templateObject("Inner");
    grid.numObjectsX = grid.numObjectsY = grid.numObjectsZ = 3;
    grid.objectSpacing = Vector3(1, 2, 3);
    frames();
    ASSERT_EQ(countOf("Inner"), 1);
    expectNear(copiesOf("Inner")[0]->transform().position(), Vector3(11, 2, 3), 1e-5f);
}

TEST_F(LibraryGridTest, ARotatedGridFollowsItsAxesWithWorldAlignedCopies) {
    auto& grid = behaviourAt<GridSpawner>("Grid", Vector3(1, 0, 0));
    grid.transform().setRotation(rotation::fromEuler(Vector3(0, 90, 0)));
    grid.objectToSpawn = templateObject("Block");
    grid.numObjectsX = 2;
    grid.numObjectsZ = 3;
    grid.objectSpacing = Vector3(2, 1, 0.5f);
    frames();
    std::vector<GameObject*> blocks = copiesOf("Block");
    ASSERT_EQ(blocks.size(), 6u);
    // Turned 90° about up, the spawner's right is world -z and its forward world +x; i is the
    // outer loop and k the inner one, so copy 4 is cell (1, 0, 1).
    expectNear(blocks[4]->transform().position(), Vector3(1 + 0.5f, 0, -2), 1e-5f);
    for (GameObject* block : blocks)
        EXPECT_NEAR(rotation::angle(block->transform().rotation(), kIdentityRotation), 0, 1e-3f);
}

TEST_F(LibraryGridTest, AMissingTemplateIsReportedAndSpawnsNothing) {
    behaviourAt<GridSpawner>("Grid").numObjectsX = 4;
    frames(3);
    EXPECT_EQ(log().errorCount(), 1);
    EXPECT_TRUE(logged("missing reference 'objectToSpawn'"));
}

}  // namespace
}  // namespace ragbox::test
