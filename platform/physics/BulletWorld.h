#pragma once
// The Bullet objects behind one PhysicsWorld: collision configuration, dispatcher, broadphase,
// solver and the discrete dynamics world, set up the same way the benchmark's raw Bullet is
// (the world is Bullet's own but for a faster island split with the same results,
// IslandIndexedWorld).
#include <memory>

#include "platform/math/Types.h"

class btDefaultCollisionConfiguration;
class btBroadphaseInterface;
class btDiscreteDynamicsWorld;
class btCollisionObject;
class btVector3;

namespace ragbox {

// Held by pointer so that the world's users see no Bullet header: Bullet stays inside
// the physics layer.
class SpinLimitSolver;
class BroadphaseFilter;
class WakingDispatcher;

class BulletWorld {
public:
    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
    const btDiscreteDynamicsWorld& dynamics() const { return *dynamics_; }
    WakingDispatcher& dispatcher() { return *dispatcher_; }
    SpinLimitSolver& solver() { return *solver_; }

    /// Exactly one Bullet step of `seconds`, with no sub-steps and no interpolation.
    void step(float seconds);
    /// Wakes every body whose contact manifold touches `object` (it is about to move or go).
    void wakeTouching(const btCollisionObject& object);
    /// Wakes the bodies for which `object`, whose bounds were `oldMin`-`oldMax` and are now
    /// its current ones, changed where it reaches into their bounds. A body wholly inside
    /// both (a ragdoll lying on a growing pool) sleeps on.
    void wakeWhereBoundsChanged(const btCollisionObject& object, const btVector3& oldMin,
                                const btVector3& oldMax);
    /// Removes `object` from the world, waking what rests on it (every body one of its contact
    /// manifolds touches) as its pairs are taken apart.
    void removeObject(btCollisionObject& object);

private:
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<WakingDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<SpinLimitSolver> solver_;
    std::unique_ptr<BroadphaseFilter> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
};

}  // namespace ragbox
