// The indexed island split must hand the solver exactly what Bullet's own split hands it, so
// the same scene steps to bit-identical poses in both worlds.
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/physics/IslandIndexedWorld.h"

namespace ragbox {
namespace {

/// Chains of capsules dropped onto a floor: some pinned to the world (a joint whose first
/// body is static), neighbours close enough to tumble into one island, the far ones alone
/// so that they fall asleep while others still move.
template <class World>
class ChainScene {
public:
    explicit ChainScene(int minimumBatch)
        : dispatcher_(&configuration_),
          world_(&dispatcher_, &broadphase_, &solver_, &configuration_),
          floorShape_(btVector3(50, 0.5f, 50)),
          capsule_(0.1f, 0.3f) {
        world_.getSolverInfo().m_minimumSolverBatchSize = minimumBatch;
        floor_ = std::make_unique<btRigidBody>(0, nullptr, &floorShape_);
        floor_->getWorldTransform().setOrigin(btVector3(0, -0.5f, 0));
        world_.addRigidBody(floor_.get());
        for (int c = 0; c < 12; ++c) addChain(c);
    }
    ~ChainScene() {
        for (auto& joint : joints_) world_.removeConstraint(joint.get());
        for (auto& body : bodies_) world_.removeRigidBody(body.get());
        world_.removeRigidBody(floor_.get());
    }

    void step() { world_.stepSimulation(0.02f, 0, 0.02f); }
    void push(int body) { bodies_[body]->applyCentralImpulse(btVector3(0, 8, 3)); }
    int awake() const {
        int count = 0;
        for (auto& body : bodies_) count += body->isActive();
        return count;
    }
    /// Every body's pose and velocities, as raw bytes.
    std::vector<unsigned char> state() const {
        std::vector<unsigned char> bytes;
        auto append = [&bytes](const void* data, size_t size) {
            auto* start = static_cast<const unsigned char*>(data);
            bytes.insert(bytes.end(), start, start + size);
        };
        for (auto& body : bodies_) {
            append(&body->getWorldTransform(), sizeof(btTransform));
            append(&body->getLinearVelocity(), sizeof(btVector3));
            append(&body->getAngularVelocity(), sizeof(btVector3));
        }
        return bytes;
    }

private:
    void addChain(int c) {
        // Chains 0-5 lie side by side and tangle; 6-11 are far apart.
        btVector3 start =
            c < 6 ? btVector3(c * 0.3f, 1.5f, 0) : btVector3(c * 4.0f, 1 + c * 0.1f, 8);
        btRigidBody* previous = c % 4 == 0 ? floor_.get() : nullptr;
        btVector3 inertia;
        capsule_.calculateLocalInertia(1, inertia);
        for (int i = 0; i < 6; ++i) {
            auto body = std::make_unique<btRigidBody>(
                btRigidBody::btRigidBodyConstructionInfo(1, nullptr, &capsule_, inertia));
            btQuaternion tilt(btVector3(1, 0, 0.3f).normalized(), 0.3f * (c % 5));
            body->setWorldTransform(btTransform(tilt, start + btVector3(0, 0, -0.5f * i)));
            body->setAngularVelocity(btVector3(c % 3, 1, -(i % 2)));
            body->setSleepingThresholds(0.4f, 0.5f);
            world_.addRigidBody(body.get());
            if (previous) addJoint(*previous, *body, previous == floor_.get());
            previous = body.get();
            bodies_.push_back(std::move(body));
        }
    }
    void addJoint(btRigidBody& parent, btRigidBody& child, bool toWorld) {
        btTransform inParent = btTransform::getIdentity();
        btTransform inChild = btTransform::getIdentity();
        if (toWorld) {
            inParent.setOrigin(child.getWorldTransform().getOrigin() + btVector3(0, 0, 0.25f) +
                               btVector3(0, 0.5f, 0));
        } else {
            inParent.setOrigin(btVector3(0, 0, -0.25f));
        }
        inChild.setOrigin(btVector3(0, 0, 0.25f));
        auto joint = std::make_unique<btConeTwistConstraint>(parent, child, inParent, inChild);
        joint->setLimit(0.6f, 0.6f, 0.4f);
        world_.addConstraint(joint.get(), true);
        joints_.push_back(std::move(joint));
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    World world_;
    btBoxShape floorShape_;
    btCapsuleShape capsule_;
    std::unique_ptr<btRigidBody> floor_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btConeTwistConstraint>> joints_;
};

TEST(IslandIndexedWorld, StepsBitIdenticallyToBulletsOwnSplit) {
    // Bullet's default batch gathers small islands into one solver call; 1 solves each alone.
    for (int minimumBatch : {128, 1}) {
        SCOPED_TRACE(minimumBatch);
        ChainScene<btDiscreteDynamicsWorld> bullet(minimumBatch);
        ChainScene<IslandIndexedWorld> indexed(minimumBatch);
        int fewestAwake = bullet.awake();
        for (int step = 0; step < 600; ++step) {
            // A late push wakes one sleeping chain while the others sleep on.
            if (step == 450) {
                bullet.push(40);
                indexed.push(40);
            }
            bullet.step();
            indexed.step();
            ASSERT_EQ(bullet.state(), indexed.state()) << "step " << step;
            fewestAwake = std::min(fewestAwake, bullet.awake());
        }
        // The run went through islands falling asleep, or it did not test skipping them.
        EXPECT_LT(fewestAwake, 72);
    }
}

}  // namespace
}  // namespace ragbox
