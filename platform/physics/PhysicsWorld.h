#pragma once
// The physics engine module: one Bullet world mirroring the scene's rigid bodies, colliders,
// joints and character controllers. Each physics step it places kinematic and script-moved
// bodies, steps Bullet exactly once by the step length, writes simulated poses back to the
// transforms, and then delivers contact and trigger callbacks.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/math/Types.h"
#include "platform/physics/BodySync.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/ColliderRegistry.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/JointSet.h"
#include "platform/physics/PhysicsQueries.h"

namespace ragbox {

class Engine;
class Log;
class Rigidbody;

class PhysicsWorld final : public EngineModule {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    /// The world of `engine`, or null when physics is not installed.
    static PhysicsWorld* find(Engine& engine);
    /// Registers the physics types and adds the module to `engine` (once).
    static PhysicsWorld& install(Engine& engine);

    void physicsStep(float seconds) override;

    /// World gravity, (0, -9.81, 0) by default.
    Vector3 gravity() const { return gravity_; }
    /// Non-finite gravity is refused with a logged error.
    void setGravity(const Vector3& gravity);
    bool layersCollide(int a, int b) const;
    /// Lets objects on layers `a` and `b` collide or pass through each other.
    void setLayersCollide(int a, int b, bool collide);
    const CollisionMatrix& collisionMatrix() const { return matrix_; }

    /// Ray, sphere-cast and overlap queries (see Physics for the facade behaviours use).
    PhysicsQueries& queries() { return queries_; }
    /// Index of the last physics step taken.
    uint32_t stepIndex() const { return step_; }

    Engine& engine() const { return engine_; }
    Log& log() const;

    // Called by the components.
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    BulletWorld& bullet() { return bullet_; }
    ColliderRegistry& colliders() { return colliders_; }
    const ColliderRegistry& colliders() const { return colliders_; }
    ContactTracker& contacts() { return contacts_; }
    JointSet& joints() { return joints_; }
    const std::vector<Rigidbody*>& bodies() const { return bodies_.bodies(); }

private:
    void refilter();

    Engine& engine_;
    Vector3 gravity_{0, -9.81f, 0};
    CollisionMatrix matrix_;
    BulletWorld bullet_;
    BodySync bodies_;
    ColliderRegistry colliders_;
    ContactTracker contacts_;
    JointSet joints_;
    PhysicsQueries queries_;
    uint32_t step_ = 0;
};

}  // namespace ragbox
