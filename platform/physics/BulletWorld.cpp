/*
 * Assembles the Bullet world, steps it, and wakes bodies whose surroundings change. wakeTouching()
 * works from the dispatcher's contact manifolds, while wakeWhereBoundsChanged() queries the
 * broadphase and compares old and new bounds. removeObject() marks the object as leaving on the
 * dispatcher while Bullet takes it out.
 */
#include "platform/physics/BulletWorld.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BroadphaseFilter.h"
#include "platform/physics/IslandIndexedWorld.h"
#include "platform/physics/SpinLimitSolver.h"
#include "platform/physics/WakingDispatcher.h"

namespace ragbox {
namespace {

/// The overlap of two boxes; empty (min above max somewhere) when they do not meet.
struct Box {
    btVector3 min, max;
    bool empty() const { return min.x() > max.x() || min.y() > max.y() || min.z() > max.z(); }
    Box overlap(const Box& other) const {
        btVector3 lo = min, hi = max;
        lo.setMax(other.min);
        hi.setMin(other.max);
        return Box{lo, hi};
    }
    bool sameAs(const Box& other) const {
        // Empty overlaps can have different corners yet both mean "not reached", so they count as
        // equal and a body outside both bounds sleeps on.
        if (empty() || other.empty()) return empty() == other.empty();
        return min == other.min && max == other.max;
    }
};

/// Collects the sleeping or awake bodies whose part of the old and new bounds differs.
class BoundsChangeWaker final : public btBroadphaseAabbCallback {
public:
    BoundsChangeWaker(const btCollisionObject& self, const Box& before, const Box& after)
        : self_(self), before_(before), after_(after) {}
    bool process(const btBroadphaseProxy* proxy) override {
        auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (other == &self_ || other->isStaticOrKinematicObject()) return true;
        Box bounds{proxy->m_aabbMin, proxy->m_aabbMax};
        // For a body spanning 0 to 1 on x, an object growing from 0.5 to 0.8 changes the overlap
        // and wakes it; growing from 5 to 6 leaves 0 to 1 both times.
        if (!bounds.overlap(before_).sameAs(bounds.overlap(after_))) other->activate(true);
        return true;
    }

private:
    const btCollisionObject& self_;
    Box before_, after_;
};

}  // namespace

// dynamics_ borrows raw pointers to the other parts, so the class declares it last: it is built
// after them and destroyed before them.
BulletWorld::BulletWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<WakingDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<SpinLimitSolver>()),
      filter_(std::make_unique<BroadphaseFilter>()),
      dynamics_(std::make_unique<IslandIndexedWorld>(dispatcher_.get(), broadphase_.get(),
                                                     solver_.get(), configuration_.get())) {
    dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
    dynamics_->setGravity(btVector3(0, -9.81f, 0));
}

BulletWorld::~BulletWorld() = default;

void BulletWorld::step(float seconds) {
    dynamics_->stepSimulation(seconds, 0, seconds);
}

void BulletWorld::wakeTouching(const btCollisionObject& object) {
    int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        // The object can be on either side of a manifold. Contact points are not counted, so a
        // manifold without any also wakes its other body.
        if (a != &object && b != &object) continue;
        const btCollisionObject* other = a == &object ? b : a;
        if (!other->isStaticOrKinematicObject())
            const_cast<btCollisionObject*>(other)->activate(true);
    }
}

void BulletWorld::wakeWhereBoundsChanged(const btCollisionObject& object, const btVector3& oldMin,
                                         const btVector3& oldMax) {
    Box before{oldMin, oldMax};
    Box after;
    // Reads the shape and transform as they are now, so the change must already be applied when
    // this is called.
    object.getCollisionShape()->getAabb(object.getWorldTransform(), after.min, after.max);
    // One query over the union finds bodies the object has left as well as those it has reached.
    Box either{before.min, before.max};
    either.min.setMin(after.min);
    either.max.setMax(after.max);
    BoundsChangeWaker waker(object, before, after);
    broadphase_->aabbTest(either.min, either.max, waker);
}

void BulletWorld::removeObject(btCollisionObject& object) {
    // Must be set before the removal, in which Bullet releases the object's manifolds, and cleared
    // afterwards so the dispatcher keeps no pointer to an object that may soon be deleted.
    dispatcher_->setLeaving(&object);
    if (btRigidBody* body = btRigidBody::upcast(&object)) {
        dynamics_->removeRigidBody(body);
    } else {
        dynamics_->removeCollisionObject(&object);
    }
    dispatcher_->setLeaving(nullptr);
}

}  // namespace ragbox
