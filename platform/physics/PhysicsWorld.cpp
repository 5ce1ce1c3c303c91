/*
 * Ties the Bullet world to the scene's bodies, colliders, joints and contacts, and drives them
 * through each physics step. Bodies enter through addBody() and leave through removeBody(), which
 * carry velocities across a removal in the body's pending fields. Changes to the layer matrix are
 * passed on to both bodies and colliders.
 */
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/CoreTypes.h"
#include "platform/core/Engine.h"
#include "platform/math/VectorMath.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), bodies_(*this), colliders_(*this), queries_(*this) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::find(Engine& engine) {
    return engine.module<PhysicsWorld>();
}

// The types are registered before the lookup, so repeated calls register them again but return the
// module already added.
PhysicsWorld& PhysicsWorld::install(Engine& engine) {
    registerCoreTypes();
    registerPhysicsTypes();
    if (PhysicsWorld* existing = find(engine)) return *existing;
    return engine.addModule(std::make_unique<PhysicsWorld>(engine));
}

Log& PhysicsWorld::log() const {
    return engine_.log();
}

void PhysicsWorld::physicsStep(float seconds) {
    // Counted before the work, so the first step has index 1 and afterStep() sees the same number
    // as stepIndex().
    ++step_;
    bodies_.beforeStep();
    colliders_.beforeStep();
    joints_.beforeStep();
    bullet_.step(seconds);
    bodies_.afterStep(step_);
    contacts_.afterStep();
    joints_.afterStep();
    // Dispatched last, so callbacks run once poses are written back and the joints have finished
    // their own after-step work.
    contacts_.dispatch();
}

void PhysicsWorld::setGravity(const Vector3& gravity) {
    if (!vec::isFinite(gravity)) {
        log().error("refused a non-finite gravity");
        return;
    }
    gravity_ = gravity;
    bullet_.dynamics().setGravity(bt::toBt(gravity));
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return false;
    return matrix_.collides(a, b);
}

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) {
        log().error("layer collision " + std::to_string(a) + "-" + std::to_string(b) +
                    " refused: layers are 0 to 31");
        return;
    }
    // An unchanged pair returns here and skips the refilter of every body and collider.
    if (matrix_.collides(a, b) == collide) return;
    matrix_.set(a, b, collide);
    refilter();
}

void PhysicsWorld::refilter() {
    bodies_.refilter();
    colliders_.refilter();
}

void PhysicsWorld::addBody(Rigidbody& body) {
    body.world_ = this;
    body.transform_ = &body.transform();
    body.layer_ = body.gameObject().layer();
    // A body that still has its Bullet object from an earlier stay keeps it.
    if (!body.body_) body.createBody();
    body.syncHash_ = 0;
    bodies_.add(body);
    body.rebuildShape();
    body.setVelocity(body.pendingVelocity_);
    body.setAngularVelocity(body.pendingAngularVelocity_);
    colliders_.adopt(body);
}

void PhysicsWorld::removeBody(Rigidbody& body) {
    // Both velocities are read before the body leaves the world, so that addBody() can restore
    // them later.
    body.pendingVelocity_ = body.velocity();
    body.pendingAngularVelocity_ = body.angularVelocity();
    joints_.bodyLeaving(body);
    body.removeFromWorld();
    body.world_ = nullptr;
    bodies_.remove(body);
    colliders_.release(body);
}

}  // namespace ragbox
