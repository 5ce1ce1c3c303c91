#pragma once
// The anchor every whole-frame figure is measured against: raw Bullet, no engine layer,
// stepping N ragdolls of 14 capsules of 5 kg held by 13 cone-twist joints, dropped on a floor
// in a grid, with the same world set-up (gravity, solver, 0.02 s steps without sub-steps) as
// the physics layer. Shared by the benchmarks so that each ratio is taken in the run it
// belongs to.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "ThreadClock.h"

namespace ragbox::bench {

class AnchorRagdolls {
public:
    static constexpr int kParts = 14;
    static constexpr float kMass = 5;
    static constexpr float kStep = 0.02f;

    explicit AnchorRagdolls(int count)
        : dispatcher_(&configuration_),
          world_(&dispatcher_, &broadphase_, &solver_, &configuration_),
          floorShape_(btVector3(200, 0.5f, 200)),
          capsule_(0.07f, 0.12f) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        floor_ = std::make_unique<btRigidBody>(0, nullptr, &floorShape_);
        floor_->getWorldTransform().setOrigin(btVector3(0, -0.5f, 0));
        world_.addRigidBody(floor_.get());
        for (int i = 0; i < count; ++i)
            addRagdoll(btVector3((i % 10) * 1.3f, 1.2f, -(i / 10) * 1.3f), i);
    }
    ~AnchorRagdolls() {
        for (auto& j : joints_) world_.removeConstraint(j.get());
        for (auto& b : bodies_) world_.removeRigidBody(b.get());
        world_.removeRigidBody(floor_.get());
    }

    void step() { world_.stepSimulation(kStep, 0, kStep); }

    /// Median milliseconds of one step over `timed` steps after `skip` untimed ones.
    static double medianStepMs(int count, int skip, int timed) {
        AnchorRagdolls scene(count);
        for (int i = 0; i < skip; ++i) scene.step();
        std::vector<double> costs;
        for (int i = 0; i < timed; ++i) {
            auto start = ThreadClock::now();
            scene.step();
            costs.push_back(
                std::chrono::duration<double, std::milli>(ThreadClock::now() - start).count());
        }
        std::sort(costs.begin(), costs.end());
        return costs[costs.size() / 2];
    }

private:
    // A spine of five parts with a head, two arms of two parts and two legs of two parts:
    // (parent index, offset from the parent's centre); -1 is the root.
    struct Part {
        int parent;
        btVector3 offset;
    };
    static const Part* layout() {
        static const Part parts[kParts] = {
            {-1, {0, 0, 0}},       {0, {0, 0.2f, 0}},   {1, {0, 0.2f, 0}},      {2, {0, 0.2f, 0}},
            {3, {0, 0.15f, 0}},    {4, {0, 0.2f, 0}},   {3, {-0.25f, 0, 0}},    {6, {-0.3f, 0, 0}},
            {3, {0.25f, 0, 0}},    {8, {0.3f, 0, 0}},   {0, {-0.1f, -0.3f, 0}}, {10, {0, -0.4f, 0}},
            {0, {0.1f, -0.3f, 0}}, {12, {0, -0.4f, 0}},
        };
        return parts;
    }

    void addRagdoll(const btVector3& base, int index) {
        std::vector<btRigidBody*> made;
        std::vector<btVector3> centres;
        btVector3 inertia;
        capsule_.calculateLocalInertia(kMass, inertia);
        for (int p = 0; p < kParts; ++p) {
            const Part& part = layout()[p];
            btVector3 centre = (part.parent < 0 ? base : centres[part.parent]) + part.offset;
            centres.push_back(centre);
            btRigidBody::btRigidBodyConstructionInfo info(kMass, nullptr, &capsule_, inertia);
            auto body = std::make_unique<btRigidBody>(info);
            // A small tilt per ragdoll so that they fall differently, as shot humans do.
            btQuaternion tilt(btVector3(1, 0, 0), 0.2f + 0.05f * (index % 5));
            body->setWorldTransform(btTransform(tilt, centre));
            body->setSleepingThresholds(0.4f, 0.5f);
            world_.addRigidBody(body.get());
            if (part.parent >= 0) addJoint(*made[part.parent], *body, part.offset);
            made.push_back(body.get());
            bodies_.push_back(std::move(body));
        }
    }
    void addJoint(btRigidBody& parent, btRigidBody& child, const btVector3& offset) {
        btTransform inParent(btQuaternion::getIdentity(), offset * 0.5f);
        btTransform inChild(btQuaternion::getIdentity(), -offset * 0.5f);
        auto joint = std::make_unique<btConeTwistConstraint>(parent, child, inParent, inChild);
        joint->setLimit(0.6f, 0.6f, 0.4f);
        world_.addConstraint(joint.get(), true);
        joints_.push_back(std::move(joint));
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btBoxShape floorShape_;
    btCapsuleShape capsule_;
    std::unique_ptr<btRigidBody> floor_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btConeTwistConstraint>> joints_;
};

}  // namespace ragbox::bench
