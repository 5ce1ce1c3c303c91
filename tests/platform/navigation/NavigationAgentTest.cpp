/*
 * Walks agents over a navigation mesh made from static box colliders, and checks the mesh, its
 * paths and its cache on disk directly. The agent tests lay out the boxes, add a walker, give it a
 * destination, advance fixed frames and read its transform back. None of them builds the mesh by
 * hand, so it has to come about from the boxes present. The cache test runs no frames and compares
 * raw Detour tiles instead.
 */
#include <DetourNavMesh.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace ragbox::test {
namespace {

/// A 20 x 20 walkable floor with a wall across the middle (x in [-6, 6], z in [-0.5, 0.5]).
class NavigationTest : public ::testing::Test, public HeadlessGame {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The HeadlessGame base is constructed before the navigation member, so the engine already
    // exists when Navigation is installed on it.
    NavigationTest()
        : HeadlessGame(quietOptions(0), kFrame), navigation(Navigation::install(engine)) {}

    // The position is the centre of the box, and the size goes to the collider while the transform
    // keeps its scale. No Rigidbody is added, so the box counts as static level geometry until a
    // test adds one to the returned object.
    GameObject& box(const std::string& name, const Vector3& position, const Vector3& size,
                    bool walkable) {
        GameObject& o = engine.scene().createObject(name);
        o.transform().setPosition(position);
        BoxCollider* c = o.addComponent<BoxCollider>();
        c->setSize(size);
        c->walkable = walkable;
        return o;
    }
    void buildLevel() {
        // A centre at -0.5 and a height of 1 put the floor's top at y = 0, the height the agents'
        // feet start from. The floor ends at x = 10 and the wall at x = 6, which leaves a gap of 4
        // at either end.
        box("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20), true);
        box("Wall", Vector3(0, 1, 0), Vector3(12, 2, 1), false);
    }
    NavMeshAgent& agent(const Vector3& feet) {
        GameObject& o = engine.scene().createObject("Walker");
        o.transform().setPosition(feet);
        return *o.addComponent<NavMeshAgent>();
    }
    Navigation& navigation;
};

TEST_F(NavigationTest, AnAgentWalksAroundAWallToItsDestination) {
    buildLevel();
    NavMeshAgent& walker = agent(Vector3(0, 0, -5));
    walker.speed = 4;
    walker.angularSpeed = 720;
    walker.setDestination(Vector3(0, 0, 5));
    float widest = 0, travelled = 0;
    Vector3 last = walker.transform().position();
    int facingFrames = 0, movingFrames = 0;
    // The limit is 15 seconds of frames. hasPath is asked first, so a remaining distance read
    // before there is a path cannot end the walk early.
    for (int i = 0; i < 60 * 15 && !(walker.hasPath() && walker.remainingDistance() < 0.1f); ++i) {
        frames(1);
        Vector3 p = walker.transform().position();
        bool insideWall = std::abs(p.x) < 6 && std::abs(p.z) < 0.5f;
        ASSERT_FALSE(insideWall) << "walked through the wall at frame " << i;
        widest = std::max(widest, std::abs(p.x));
        travelled += glm::length(p - last);
        last = p;
        Vector3 v = walker.velocity();
        // Slow frames are left out: a tiny velocity has no dependable direction, and normalizing a
        // zero one would give NaN.
        if (glm::length(Vector3(v.x, 0, v.z)) > 1) {
            ++movingFrames;
            // A dot product of 0.8 allows about 37 degrees between facing and motion.
            if (glm::dot(walker.transform().forward(), glm::normalize(Vector3(v.x, 0, v.z))) > 0.8f)
                ++facingFrames;
        }
    }
    Vector3 end = walker.transform().position();
    EXPECT_LT(glm::length(end - Vector3(0, 0, 5)), 0.3f);
    EXPECT_NEAR(end.y, 0, 0.15f) << "it walks on the floor";
    EXPECT_GT(widest, 6) << "it went round the end of the wall";
    // Round the corners (6, -0.5) and (6, 0.5) the shortest way is about 7.5 + 1 + 7.5 = 16, so 14
    // tells a detour from a straight walk with some room to spare.
    EXPECT_GT(travelled, 14) << "a detour, not the straight 10 units";
    EXPECT_GT(facingFrames, movingFrames * 8 / 10) << "it faces the way it walks";
}

TEST_F(NavigationTest, SpeedZeroOrDisablingLeavesTheAgentWhereItIs) {
    buildLevel();
    NavMeshAgent& walker = agent(Vector3(-3, 0, -5));
    walker.setDestination(Vector3(3, 0, -5));
    frames(30);
    Vector3 before = walker.transform().position();
    EXPECT_GT(before.x, -2.9f) << "it set off";
    walker.speed = 0;
    frames(30);
    EXPECT_LT(glm::length(walker.transform().position() - before), 0.02f);
    walker.speed = 3.5f;
    frames(10);
    Vector3 resumed = walker.transform().position();
    EXPECT_GT(resumed.x, before.x);
    walker.setEnabled(false);
    frames(30);
    // Equality is exact here, unlike the check for speed zero: a disabled agent must not write its
    // transform at all.
    EXPECT_EQ(walker.transform().position(), resumed);
    walker.setEnabled(true);
    // The destination is not set again, so it has to outlive the disabling. At 3.5 units per
    // second, 180 frames cover 10.5 units, more than the distance left.
    frames(180);
    EXPECT_LT(glm::length(walker.transform().position() - Vector3(3, 0, -5)), 0.3f);
}

TEST_F(NavigationTest, StoppedAgentsKeepTheirDestinationAndMovedAgentsStartOverFromThere) {
    buildLevel();
    NavMeshAgent& walker = agent(Vector3(-5, 0, -5));
    walker.setDestination(Vector3(5, 0, -5));
    walker.isStopped = true;
    frames(30);
    EXPECT_LT(glm::length(walker.transform().position() - Vector3(-5, 0, -5)), 0.15f);
    // Writing the transform carries the agent across the wall without walking. The next path must
    // start from this place, with 10 open units to cover in 4 seconds.
    walker.transform().setPosition(Vector3(-5, 0, 5));
    walker.isStopped = false;
    walker.setDestination(Vector3(5, 0, 5));
    frames(240);
    EXPECT_LT(glm::length(walker.transform().position() - Vector3(5, 0, 5)), 0.3f);
    EXPECT_EQ(walker.destination(), Vector3(5, 0, 5));
}

TEST_F(NavigationTest, OnlyStaticCollidersMarkedWalkableMakeGround) {
    box("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20), false);
    GameObject& crate = box("Crate", Vector3(0, 1, 0), Vector3(4, 2, 4), true);
    // Being kinematic keeps the crate still, yet it has a body, so its walkable mark must not
    // count. The floor is static but unmarked, which leaves nothing to build from.
    crate.addComponent<Rigidbody>()->setIsKinematic(true);
    EXPECT_FALSE(navigation.rebuild()) << "a body is not level geometry";
    EXPECT_TRUE(engine.log().containsFragment("no static collider is marked walkable"));
    box("Path", Vector3(0, -0.5f, 15), Vector3(4, 1, 4), true);
    ASSERT_TRUE(navigation.rebuild());
    EXPECT_TRUE(navigation.nearMesh(Vector3(0, 0, 15)));
    // The unmarked floor still lies under this point, so only the marked path may have become
    // mesh.
    EXPECT_FALSE(navigation.nearMesh(Vector3(0, 0, 0)));
}

TEST_F(NavigationTest, PathsBendAroundObstacles) {
    buildLevel();
    NavMesh* mesh = navigation.mesh();
    ASSERT_NE(mesh, nullptr);
    auto corners = mesh->findPath(Vector3(0, 0, -5), Vector3(0, 0, 5));
    // A straight path has two corners, its start and its end; a third means a bend.
    ASSERT_GE(corners.size(), 3u);
    bool rounded = std::any_of(corners.begin(), corners.end(),
                               [](const Vector3& c) { return std::abs(c.x) > 6; });
    EXPECT_TRUE(rounded);
    EXPECT_TRUE(mesh->findPath(Vector3(0, 0, -5), Vector3(50, 0, 50)).empty())
        << "a point far off the mesh gives no path";
}

// Copies the bytes of tile 0, the one tile these tests compare. The cast to const selects Detour's
// public getTile, since the non-const overload is private.
std::vector<unsigned char> tileOf(NavMesh& mesh) {
    const dtMeshTile* tile = static_cast<const dtNavMesh&>(mesh.detour()).getTile(0);
    return std::vector<unsigned char>(tile->data, tile->data + tile->dataSize);
}

// A mesh read back from the cache must be the very tile Recast builds for that level; a
// changed level or a damaged file must build it again.
TEST_F(NavigationTest, AKeptMeshIsTheTileRecastBuildsForThatLevel) {
    TempDir scratch;
    const std::string& folder = scratch.path();
    buildLevel();
    PhysicsWorld& physics = *PhysicsWorld::find(engine);
    NavMeshSettings settings;
    std::string problem;
    NavMeshGeometry geometry = NavMeshGeometry::fromStaticColliders(physics);
    auto built = NavMeshBuilder::build(geometry, settings, problem, NavMeshCache(""));
    ASSERT_NE(built, nullptr) << problem;
    NavMeshCache cache(folder);
    // The same call is made twice: the first finds nothing kept and stores its tile, the second
    // can read it back. Both must equal the tile built above.
    auto stored = NavMeshBuilder::build(geometry, settings, problem, cache);
    auto read = NavMeshBuilder::build(geometry, settings, problem, cache);
    ASSERT_TRUE(stored && read);
    EXPECT_EQ(tileOf(*stored), tileOf(*built));
    EXPECT_EQ(tileOf(*read), tileOf(*built));
    // Detour links a tile up in place once it owns it, so the stored bytes are the tile as
    // Recast made it and the meshes are compared as Detour holds them.
    EXPECT_FALSE(cache.load(NavMeshCache::inputOf(geometry, settings)).empty());

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path());
    // Both builds through this cache had the same input, so they share one file.
    ASSERT_EQ(files.size(), 1u);
    std::string damaged = readBytes(files[0]);
    // Flipping one bit leaves the file's length as it was, so only a check of the contents can
    // notice the damage.
    damaged[damaged.size() - 3] ^= 0x40;
    writeBytes(files[0], damaged);
    EXPECT_TRUE(cache.load(NavMeshCache::inputOf(geometry, settings)).empty())
        << "a damaged tile is a miss";
    auto rebuilt = NavMeshBuilder::build(geometry, settings, problem, cache);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(tileOf(*rebuilt), tileOf(*built));

    NavMeshGeometry moved = geometry;
    // Moving a single vertex is enough to make a different input, and so a miss.
    moved.vertices[0].x += 0.5f;
    EXPECT_TRUE(cache.load(NavMeshCache::inputOf(moved, settings)).empty())
        << "another level has no tile yet";
    NavMeshSettings wider = settings;
    wider.agentRadius = 0.6f;
    EXPECT_TRUE(cache.load(NavMeshCache::inputOf(geometry, wider)).empty()) << "nor other agents";
}

}  // namespace
}  // namespace ragbox::test
