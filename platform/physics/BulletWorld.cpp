#include "platform/physics/BulletWorld.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BroadphaseFilter.h"
#include "platform/physics/SpinLimitSolver.h"

namespace ragbox {

BulletWorld::BulletWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<SpinLimitSolver>()),
      filter_(std::make_unique<BroadphaseFilter>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                          solver_.get(), configuration_.get())) {
    dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
    dynamics_->setGravity(btVector3(0, -9.81f, 0));
}

BulletWorld::~BulletWorld() = default;

void BulletWorld::step(float seconds) { dynamics_->stepSimulation(seconds, 0, seconds); }

void BulletWorld::wakeTouching(const btCollisionObject& object) {
    int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        if (a != &object && b != &object) continue;
        const btCollisionObject* other = a == &object ? b : a;
        if (!other->isStaticOrKinematicObject()) const_cast<btCollisionObject*>(other)->activate(true);
    }
}

void BulletWorld::removeObject(btCollisionObject& object) {
    wakeTouching(object);
    if (btRigidBody* body = btRigidBody::upcast(&object)) {
        dynamics_->removeRigidBody(body);
    } else {
        dynamics_->removeCollisionObject(&object);
    }
}

}  // namespace ragbox
