// Stepping 10, 50, 100 and 200 ragdoll-like chains (14 parts, 13 character joints each)
// through Ragbox's physics layer against raw Bullet stepping the same bodies with the same
// settings, and the ratio of the two at each size. The layer's chains are nested transforms, as
// ragdoll parts are, so every step also pays for mirroring poses into the hierarchy and for contact
// tracking.
//
// Beside them, raw Bullet steps as many anchor ragdolls (14 capsules of 5 kg, 13 cone-twist
// joints; bench/AnchorRagdolls.h), the shape the whole-frame figures are measured against.
//
// Each benchmark iteration builds a fresh scene and times the steps of one phase: "Active"
// is the first 3 s (falling, landing, tumbling), "Settled" 12-20 s later, when most chains
// sleep. The ratio uses the fastest iteration of each side, which is the least disturbed.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AnchorRagdolls.h"
#include "ThreadClock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {
namespace {

const int kChainCounts[] = {10, 50, 100, 200};
constexpr int kLinks = 14;
constexpr float kStep = 0.02f;
constexpr float kSpacing = 0.6f;  // between link centres
// Parts alternate between boxes (torso-like, they keep a chain from rolling) and capsules
// (limb-like), each 0.5 long and 0.2 thick.
constexpr float kLinkRadius = 0.1f;
constexpr float kLinkHeight = 0.5f;
constexpr float kAngularDrag = 0.05f;
constexpr float kFriction = 0.6f;  // the colliders' default
// Twist range and swings of every joint, degrees.
constexpr float kLowTwist = -20, kHighTwist = 35, kSwing1 = 25, kSwing2 = 40;

struct Phase {
    int skip;   // steps before timing starts
    int timed;  // steps timed
};
const Phase kActive{0, 150};
// Settled steps are cheap and a short span is at the mercy of the machine's load: 400 steps,
// five times, give a fastest run that holds still.
const Phase kSettled{600, 400};

/// Where chain `c`'s link `i` starts: chains lie along x in a 10 x 10 grid, 2-3 m up,
/// each link turned so that its own y axis points back at its parent.
Vector3 linkPosition(int c, int i) {
    float x = (c % 10) * 10.0f + kSpacing * i;
    float z = (c / 10) * 1.2f;
    return Vector3(x, 2.0f + 0.1f * (c % 7), z);
}
const Quaternion kLinkRotation = rotation::angleAxis(90, Vector3(0, 0, 1));
/// A little spin per link so that the joints work against their limits.
Vector3 linkSpin(int c, int i) {
    float s = ((c + i) % 2) ? 1.0f : -1.0f;
    return Vector3(2 * s, 0.5f * s, -s);
}

// ---- raw Bullet ---------------------------------------------------------------------------

class RawScene {
public:
    explicit RawScene(int chains)
        : dispatcher_(&configuration_),
          world_(&dispatcher_, &broadphase_, &solver_, &configuration_),
          floorShape_(btVector3(100, 0.5f, 100)),
          box_(btVector3(kLinkRadius, kLinkHeight / 2, kLinkRadius)),
          capsule_(kLinkRadius, kLinkHeight - 2 * kLinkRadius) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        floor_ = std::make_unique<btRigidBody>(0, nullptr, &floorShape_);
        floor_->getWorldTransform().setOrigin(btVector3(45, -0.5f, 5));
        floor_->setFriction(kFriction);
        world_.addRigidBody(floor_.get());
        for (int c = 0; c < chains; ++c) addChain(c);
    }
    ~RawScene() {
        for (auto& j : joints_) world_.removeConstraint(j.get());
        for (auto& b : bodies_) world_.removeRigidBody(b.get());
        world_.removeRigidBody(floor_.get());
    }
    void step() { world_.stepSimulation(kStep, 0, kStep); }

private:
    void addChain(int c) {
        btRigidBody* previous = nullptr;
        for (int i = 0; i < kLinks; ++i) {
            btCollisionShape* shape = i % 2 ? static_cast<btCollisionShape*>(&capsule_) : &box_;
            btVector3 inertia;
            shape->calculateLocalInertia(1, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape, inertia);
            auto body = std::make_unique<btRigidBody>(info);
            Vector3 p = linkPosition(c, i);
            Quaternion q = kLinkRotation;
            body->setWorldTransform(
                btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z)));
            body->setDamping(0, 1 - std::exp(-kAngularDrag));
            body->setSleepingThresholds(0.4f, 0.5f);
            body->setFriction(kFriction);
            Vector3 w = linkSpin(c, i);
            body->setAngularVelocity(btVector3(w.x, w.y, w.z));
            world_.addRigidBody(body.get());
            if (previous) addJoint(*previous, *body);
            previous = body.get();
            bodies_.push_back(std::move(body));
        }
    }
    void addJoint(btRigidBody& parent, btRigidBody& child) {
        // Joint frame: x along the link (its local y), y along the swing axis (local z).
        btMatrix3x3 basis(0, 0, 1, 1, 0, 0, 0, 1, 0);
        btTransform inParent(basis, btVector3(0, -kSpacing / 2, 0));
        btTransform inChild(basis, btVector3(0, kSpacing / 2, 0));
        btQuaternion middle(btVector3(1, 0, 0), glm::radians((kLowTwist + kHighTwist) / 2));
        inParent.setRotation(inParent.getRotation() * middle);
        auto joint = std::make_unique<btConeTwistConstraint>(parent, child, inParent, inChild);
        joint->setLimit(glm::radians(kSwing2), glm::radians(kSwing1),
                        glm::radians((kHighTwist - kLowTwist) / 2));
        world_.addConstraint(joint.get(), true);
        joints_.push_back(std::move(joint));
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btBoxShape floorShape_;
    btBoxShape box_;
    btCapsuleShape capsule_;
    std::unique_ptr<btRigidBody> floor_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btConeTwistConstraint>> joints_;
};

// ---- through the engine layer -------------------------------------------------------------

class LayerScene {
public:
    explicit LayerScene(int chains)
        : engine_(EngineOptions{.seed = 1, .assetRoot = "", .echoLog = false}),
          world_(PhysicsWorld::install(engine_)) {
        GameObject& floor = engine_.scene().createObject("Floor");
        floor.transform().setPosition(Vector3(45, -0.5f, 5));
        floor.addComponent<BoxCollider>()->setSize(Vector3(200, 1, 200));
        for (int c = 0; c < chains; ++c) addChain(c);
        world_.physicsStep(0);  // makes the joints, which wait for their bodies' first step
    }
    void step() { world_.physicsStep(kStep); }

private:
    void addChain(int c) {
        Transform* parent = nullptr;
        Rigidbody* previous = nullptr;
        for (int i = 0; i < kLinks; ++i) {
            GameObject& link = engine_.scene().createObject("Link", parent);
            link.transform().setPositionAndRotation(linkPosition(c, i), kLinkRotation);
            Rigidbody* body = link.addComponent<Rigidbody>();
            // The layer's angular speed cap would change the motion; raw Bullet has none.
            body->setMaxAngularVelocity(1e4f);
            body->setAngularDrag(kAngularDrag);
            if (i % 2) {
                CapsuleCollider* capsule = link.addComponent<CapsuleCollider>();
                capsule->setRadius(kLinkRadius);
                capsule->setHeight(kLinkHeight);
            } else {
                link.addComponent<BoxCollider>()->setSize(
                    Vector3(2 * kLinkRadius, kLinkHeight, 2 * kLinkRadius));
            }
            body->setAngularVelocity(linkSpin(c, i));
            if (previous) addJoint(link, *previous);
            previous = body;
            parent = &link.transform();
        }
    }
    static void addJoint(GameObject& link, Rigidbody& parent) {
        CharacterJoint* joint = link.addComponent<CharacterJoint>();
        joint->connectedBody = parent;
        joint->setAnchor(Vector3(0, kSpacing / 2, 0));
        joint->setAxis(Vector3(0, 1, 0));
        joint->setSwingAxis(Vector3(0, 0, 1));
        joint->setLowTwistLimit({kLowTwist, 0, 0});
        joint->setHighTwistLimit({kHighTwist, 0, 0});
        joint->setSwing1Limit({kSwing1, 0, 0});
        joint->setSwing2Limit({kSwing2, 0, 0});
    }

    Engine engine_;
    PhysicsWorld& world_;
};

// ---- measurement --------------------------------------------------------------------------

/// Fastest timed phase per benchmark name, in seconds.
std::map<std::string, double>& fastest() {
    static std::map<std::string, double> times;
    return times;
}

std::string keyOf(const std::string& name, int chains) {
    return name + " " + std::to_string(chains);
}

template <class SceneType>
void runPhase(benchmark::State& state, const Phase& phase, const std::string& label) {
    const int chains = static_cast<int>(state.range(0));
    const std::string name = keyOf(label, chains);
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<SceneType>(chains);
        for (int i = 0; i < phase.skip; ++i) scene->step();
        state.ResumeTiming();
        auto start = bench::ThreadClock::now();
        for (int i = 0; i < phase.timed; ++i) scene->step();
        double seconds = std::chrono::duration<double>(bench::ThreadClock::now() - start).count();
        state.PauseTiming();
        auto [it, added] = fastest().emplace(name, seconds);
        if (!added) it->second = std::min(it->second, seconds);
        state.counters["ms_per_step"] = seconds * 1000 / phase.timed;
        scene.reset();
        state.ResumeTiming();
    }
}

// Raw and layer alternate at each size, so a burst of load on the machine hits both sides.
void registerAll() {
    for (int chains : kChainCounts) {
        auto add = [chains](const std::string& name, auto run, int iterations) {
            benchmark::RegisterBenchmark((name + "/" + std::to_string(chains)).c_str(), run)
                ->Arg(chains)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(iterations);
        };
        add(
            "RawBulletActive",
            [](benchmark::State& s) { runPhase<RawScene>(s, kActive, "raw active"); }, 5);
        add(
            "RagboxLayerActive",
            [](benchmark::State& s) { runPhase<LayerScene>(s, kActive, "layer active"); }, 5);
        add(
            "RawAnchorActive",
            [](benchmark::State& s) {
                runPhase<bench::AnchorRagdolls>(s, kActive, "anchor active");
            },
            5);
        add(
            "RawBulletSettled",
            [](benchmark::State& s) { runPhase<RawScene>(s, kSettled, "raw settled"); }, 5);
        add(
            "RagboxLayerSettled",
            [](benchmark::State& s) { runPhase<LayerScene>(s, kSettled, "layer settled"); }, 5);
        add(
            "RawAnchorSettled",
            [](benchmark::State& s) {
                runPhase<bench::AnchorRagdolls>(s, kSettled, "anchor settled");
            },
            5);
    }
}

void printRatio(const char* phase, const std::string& raw, const std::string& layer,
                const std::string& anchor, int steps) {
    auto& t = fastest();
    for (int chains : kChainCounts) {
        std::string r = keyOf(raw, chains), l = keyOf(layer, chains);
        if (!t.count(r) || !t.count(l)) continue;
        std::printf(
            "%3d %s ragdoll chains: raw Bullet %.3f ms/step, Ragbox layer %.3f ms/step, ratio %.3f",
            chains, phase, t[r] * 1000 / steps, t[l] * 1000 / steps, t[l] / t[r]);
        std::string a = keyOf(anchor, chains);
        if (t.count(a)) std::printf("; raw anchor ragdolls %.3f ms/step", t[a] * 1000 / steps);
        std::printf("\n");
    }
}

}  // namespace
}  // namespace ragbox

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ragbox::registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    using namespace ragbox;
    printRatio("active", "raw active", "layer active", "anchor active", kActive.timed);
    printRatio("settled", "raw settled", "layer settled", "anchor settled", kSettled.timed);
    return 0;
}
