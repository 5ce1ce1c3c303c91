// The pruned ray walk must report what Bullet's own ray test reports, to the bit: for the
// closest hit, for any hit and for every hit, among shapes of every kind, bodies that moved
// since the broadphase last saw them included.
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "platform/physics/PrunedRayTest.h"

namespace ragbox {
namespace {

class RayScene {
public:
    RayScene()
        : dispatcher_(&configuration_),
          world_(&dispatcher_, &broadphase_, &solver_, &configuration_),
          box_(btVector3(0.3f, 0.1f, 0.5f)),
          sphere_(0.25f),
          capsule_(0.1f, 0.5f),
          thin_(btVector3(0.08f, 0.08f, 0.001f)) {
        // A crooked ground of triangles, so the concave path is walked too.
        for (int x = 0; x < 8; ++x) {
            for (int z = 0; z < 8; ++z) {
                btVector3 a(x * 2.0f - 8, height(x, z), z * 2.0f - 8);
                btVector3 b(a.x() + 2, height(x + 1, z), a.z());
                btVector3 c(a.x(), height(x, z + 1), a.z() + 2);
                btVector3 d(a.x() + 2, height(x + 1, z + 1), a.z() + 2);
                triangles_.addTriangle(a, b, c);
                triangles_.addTriangle(b, d, c);
            }
        }
        ground_ = std::make_unique<btBvhTriangleMeshShape>(&triangles_, true);
        compound_.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0.4f, 0, 0)),
                                &sphere_);
        compound_.addChildShape(
            btTransform(btQuaternion(btVector3(0, 0, 1), 1), btVector3(0, 0, 0)), &box_);
        add(0, ground_.get(), btVector3(0, 0, 0));
        std::mt19937 random(7);
        std::uniform_real_distribution<float> across(-7, 7), up(0.2f, 4);
        btCollisionShape* shapes[] = {&box_, &sphere_, &capsule_, &thin_, &compound_};
        for (int i = 0; i < 240; ++i) {
            // Every third one is static: the decals and props of a level.
            float mass = i % 3 == 0 ? 0 : 1;
            add(mass, shapes[i % 5], btVector3(across(random), up(random), across(random)));
        }
    }
    ~RayScene() {
        for (auto& body : bodies_) world_.removeRigidBody(body.get());
    }

    void step(int steps) {
        for (int i = 0; i < steps; ++i) world_.stepSimulation(0.02f, 0, 0.02f);
    }
    /// Moves every other body without a step, as the engine places bodies a script moved:
    /// their broadphase boxes are then where they were.
    void teleport(float by) {
        for (size_t i = 1; i < bodies_.size(); i += 2) {
            btTransform t = bodies_[i]->getWorldTransform();
            t.setOrigin(t.getOrigin() + btVector3(by, -by, by * 0.5f));
            bodies_[i]->setWorldTransform(t);
        }
    }
    btDiscreteDynamicsWorld& world() { return world_; }

private:
    static float height(int x, int z) { return 0.3f * ((x * 7 + z * 3) % 5) - 0.6f; }
    void add(float mass, btCollisionShape* shape, const btVector3& at) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        auto body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
        body->setWorldTransform(
            btTransform(btQuaternion(btVector3(1, 1, 0).normalized(), 0.1f * bodies_.size()), at));
        world_.addRigidBody(body.get());
        bodies_.push_back(std::move(body));
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btTriangleMesh triangles_;
    std::unique_ptr<btBvhTriangleMeshShape> ground_;
    btBoxShape box_;
    btSphereShape sphere_;
    btCapsuleShape capsule_;
    btBoxShape thin_;
    btCompoundShape compound_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

bool sameBits(const btVector3& a, const btVector3& b) {
    return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(btScalar)) == 0;
}

/// An any-hit callback as the engine's: the first hit ends the walk.
struct AnyHit : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool inWorld) override {
        ClosestRayResultCallback::addSingleResult(r, inWorld);
        m_closestHitFraction = 0;
        return 0;
    }
};

void expectSameHits(btCollisionWorld& world, const btVector3& from, const btVector3& to) {
    btCollisionWorld::ClosestRayResultCallback bullet(from, to), pruned(from, to);
    world.rayTest(from, to, bullet);
    PrunedRayTest::run(world, from, to, pruned);
    ASSERT_EQ(bullet.m_collisionObject, pruned.m_collisionObject);
    ASSERT_EQ(bullet.m_closestHitFraction, pruned.m_closestHitFraction);
    // Without a hit Bullet leaves the normal and point unset.
    if (bullet.hasHit()) {
        ASSERT_TRUE(sameBits(bullet.m_hitNormalWorld, pruned.m_hitNormalWorld));
        ASSERT_TRUE(sameBits(bullet.m_hitPointWorld, pruned.m_hitPointWorld));
    }

    AnyHit bulletAny(from, to), prunedAny(from, to);
    world.rayTest(from, to, bulletAny);
    PrunedRayTest::run(world, from, to, prunedAny);
    ASSERT_EQ(bulletAny.m_collisionObject, prunedAny.m_collisionObject);

    btCollisionWorld::AllHitsRayResultCallback bulletAll(from, to), prunedAll(from, to);
    world.rayTest(from, to, bulletAll);
    PrunedRayTest::run(world, from, to, prunedAll);
    ASSERT_EQ(bulletAll.m_collisionObjects.size(), prunedAll.m_collisionObjects.size());
    for (int i = 0; i < bulletAll.m_collisionObjects.size(); ++i) {
        ASSERT_EQ(bulletAll.m_collisionObjects[i], prunedAll.m_collisionObjects[i]);
        ASSERT_EQ(bulletAll.m_hitFractions[i], prunedAll.m_hitFractions[i]);
    }
}

TEST(PrunedRayTest, ReportsWhatBulletsOwnRayTestReports) {
    RayScene scene;
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(-9, 9), high(2, 6), low(-1, 1);
    // At rest where they were put, while falling and tumbling, and moved without a step.
    for (int phase = 0; phase < 3; ++phase) {
        SCOPED_TRACE(phase);
        if (phase == 1) scene.step(40);
        if (phase == 2) scene.teleport(1.5f);
        int hits = 0;
        for (int i = 0; i < 400; ++i) {
            btVector3 from(across(random), high(random), across(random));
            // Steep rays into the scene, long ones across it, and rays that skim the ground
            // and what lies on it, where Bullet's convex ray test reports hits up to a
            // centimetre short of the surface.
            btVector3 to;
            if (i % 3 == 0) {
                to = btVector3(across(random), -2, across(random));
            } else if (i % 3 == 1) {
                to = btVector3(-from.x(), low(random), -from.z());
            } else {
                from.setY(1.2f + 0.1f * low(random));
                to = btVector3(-from.x(), -0.9f + 0.2f * low(random), -from.z());
            }
            expectSameHits(scene.world(), from, to);
            btCollisionWorld::ClosestRayResultCallback hit(from, to);
            scene.world().rayTest(from, to, hit);
            hits += hit.hasHit();
        }
        // Most rays hit something, so the comparison was about hits, not misses.
        EXPECT_GT(hits, 300);
    }
}

TEST(PrunedRayTest, AnObjectPlacedInFrontSinceTheLastStepIsStillHit) {
    // In each of many lanes the broadphase still has an object where it was, behind a box;
    // where it is now it is the nearest thing on the lane's ray. In some lanes Bullet's walk
    // meets the box first, and only the object's present box keeps it from being skipped.
    for (bool staticObject : {true, false}) {
        SCOPED_TRACE(staticObject);
        btDefaultCollisionConfiguration configuration;
        btCollisionDispatcher dispatcher(&configuration);
        btDbvtBroadphase broadphase;
        btSequentialImpulseConstraintSolver solver;
        btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
        world.setGravity(btVector3(0, 0, 0));
        btBoxShape box(btVector3(0.2f, 0.2f, 0.2f));
        std::vector<std::unique_ptr<btRigidBody>> bodies;
        auto add = [&](float mass, const btVector3& at) {
            btVector3 inertia(0, 0, 0);
            if (mass > 0) box.calculateLocalInertia(mass, inertia);
            bodies.push_back(std::make_unique<btRigidBody>(
                btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, &box, inertia)));
            bodies.back()->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
            world.addRigidBody(bodies.back().get());
            return bodies.back().get();
        };
        constexpr int kLanes = 40;
        std::vector<btRigidBody*> moved;
        for (int lane = 0; lane < kLanes; ++lane) {
            float z = lane * 1.0f;
            moved.push_back(add(staticObject ? 0 : 1, btVector3(-6 - (lane % 7), 0, z)));
            add(lane % 2 ? 0 : 1, btVector3(-1 - (lane % 3), 0, z));
        }
        world.stepSimulation(0.02f, 0, 0.02f);
        for (int lane = 0; lane < kLanes; ++lane) {
            moved[lane]->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(3, 0, lane * 1.0f)));
        }
        for (int lane = 0; lane < kLanes; ++lane) {
            btVector3 from(10, 0.05f, lane + 0.05f), to(-30, 0.05f, lane + 0.05f);
            expectSameHits(world, from, to);
            btCollisionWorld::ClosestRayResultCallback hit(from, to);
            PrunedRayTest::run(world, from, to, hit);
            EXPECT_EQ(hit.m_collisionObject, moved[lane]) << "lane " << lane;
        }
        for (auto& body : bodies) world.removeRigidBody(body.get());
    }
}

TEST(PrunedRayTest, RaysFromJustAboveThinThingsOnTheFloorFindWhatBulletFinds) {
    // Splats lying on a floor, and rays straight down from a few centimetres above them, as
    // a fallen human's ground check casts: Bullet's convex ray test reports a hit up to a
    // centimetre short of a surface, so the floor's hit can come before a splat's.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    btBoxShape floor(btVector3(20, 0.5f, 20));
    btBoxShape splat(btVector3(0.08f, 0.08f, 0.0008f));
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    auto add = [&](btCollisionShape* shape, const btTransform& at) {
        bodies.push_back(std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(0, nullptr, shape)));
        bodies.back()->setWorldTransform(at);
        world.addRigidBody(bodies.back().get());
    };
    add(&floor, btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    std::mt19937 random(5);
    std::uniform_real_distribution<float> across(-1, 1), turn(0, 6.28f);
    const btQuaternion flat(btVector3(1, 0, 0), SIMD_HALF_PI);
    for (int i = 0; i < 60; ++i) {
        btQuaternion spin(btVector3(0, 1, 0), turn(random));
        add(&splat, btTransform(spin * flat, btVector3(across(random), 0.0008f, across(random))));
    }
    world.stepSimulation(0.02f, 0, 0.02f);
    std::uniform_real_distribution<float> height(0.005f, 0.05f);
    for (int i = 0; i < 600; ++i) {
        btVector3 from(across(random), height(random), across(random));
        expectSameHits(world, from, from - btVector3(0, 10, 0));
    }
    for (auto& body : bodies) world.removeRigidBody(body.get());
}

}  // namespace
}  // namespace ragbox
