// Rigidbody: forces, torques, explosions and sleep.
#include <btBulletDynamicsCommon.h>

#include "platform/core/Transform.h"
#include "platform/math/VectorMath.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {
namespace {

/// Torque that gives angular acceleration `alpha`: I * alpha in world axes.
btVector3 inertiaTimes(const btRigidBody& body, const btVector3& alpha) {
    const btMatrix3x3& basis = body.getWorldTransform().getBasis();
    btVector3 local = alpha * basis;  // basis^T * alpha: into the principal frame
    btVector3 inverse = body.getInvInertiaDiagLocal();
    // Bullet stores inverse moments, with 0 for an axis that cannot turn. Such an axis gets no
    // torque instead of a division by zero. An inverse of 0.5 gives a moment of 2, so an
    // acceleration of 3 about that axis takes a torque of 6.
    btVector3 moments(inverse.x() > 0 ? 1 / inverse.x() : 0, inverse.y() > 0 ? 1 / inverse.y() : 0,
                      inverse.z() > 0 ? 1 / inverse.z() : 0);
    return basis * (local * moments);
}

}  // namespace

// Force and Acceleration add up until the next step integrates them; Impulse and VelocityChange
// alter the velocity at once. For a mass of 2 and an input of 10, Force accelerates by 5 and
// Acceleration by 10, while Impulse adds a speed of 5 and VelocityChange 10.
void Rigidbody::addForce(const Vector3& force, ForceMode mode) {
    if (refuseNonFinite(force, "force") || !physical() || isKinematic_) return;
    btVector3 f = bt::toBt(force);
    switch (mode) {
        case ForceMode::Force:
            body_->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            body_->applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            body_->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            body_->setLinearVelocity(body_->getLinearVelocity() + f);
            break;
    }
    // Bullet does not integrate a sleeping body, so the push would have no effect without this.
    body_->activate(true);
}

void Rigidbody::addRelativeForce(const Vector3& force, ForceMode mode) {
    addForce(transform().transformDirection(force), mode);
}

void Rigidbody::addTorque(const Vector3& torque, ForceMode mode) {
    if (refuseNonFinite(torque, "torque") || !physical() || isKinematic_) return;
    btVector3 t = bt::toBt(torque);
    switch (mode) {
        case ForceMode::Force:
            body_->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // Bullet multiplies torque by the inverse inertia, so multiplying by the inertia first
            // leaves the requested acceleration whatever the body's shape.
            body_->applyTorque(inertiaTimes(*body_, t));
            break;
        case ForceMode::Impulse:
            body_->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body_->setAngularVelocity(body_->getAngularVelocity() + t);
            break;
    }
    body_->activate(true);
}

void Rigidbody::addRelativeTorque(const Vector3& torque, ForceMode mode) {
    addTorque(transform().transformDirection(torque), mode);
}

void Rigidbody::addForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                                   ForceMode mode) {
    if (refuseNonFinite(force, "force") || refuseNonFinite(worldPoint, "force position")) return;
    if (!physical() || isKinematic_) return;
    btVector3 f = bt::toBt(force);
    // The offset is in world axes from the centre of mass, and Bullet adds arm x force as torque:
    // a force of (0, 10, 0) at arm (2, 0, 0) gives (0, 0, 20).
    btVector3 arm = bt::toBt(worldPoint) - body_->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            body_->applyForce(f, arm);
            break;
        case ForceMode::Acceleration:
            body_->applyForce(f * mass_, arm);
            break;
        case ForceMode::Impulse:
            body_->applyImpulse(f, arm);
            break;
        case ForceMode::VelocityChange:
            // Scaling by mass makes the linear change exactly f; the spin gained still depends on
            // the inertia.
            body_->applyImpulse(f * mass_, arm);
            break;
    }
    body_->activate(true);
}

void Rigidbody::addExplosionForce(float force, const Vector3& center, float radius,
                                  float upwardsModifier, ForceMode mode) {
    bool finiteArgs =
        std::isfinite(force) && std::isfinite(radius) && std::isfinite(upwardsModifier);
    if (!finiteArgs || refuseNonFinite(center, "explosion centre")) {
        // Packs the three numbers into a vector so that one logged message shows them all.
        if (!finiteArgs) refuseNonFinite(Vector3(force, radius, upwardsModifier), "explosion");
        return;
    }
    if (!physical() || isKinematic_) return;
    Vector3 target = worldCenterOfMass();
    // Strength is measured from the real centre, direction from the lowered one. With force 100,
    // radius 10, a centre at the origin and a body at (6, 0, 0), the falloff is 0.4 and the
    // strength 40. An upwardsModifier of 8 turns the direction to (0.6, 0.8, 0), so the push is
    // (24, 32, 0).
    float distance = glm::length(target - center);
    if (radius > 0 && distance > radius) return;
    float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    Vector3 apparentCenter = center - Vector3(0, upwardsModifier, 0);
    Vector3 direction = vec::normalized(target - apparentCenter);
    // A body exactly at the lowered centre has no direction away from it, so it is pushed straight
    // up.
    if (direction == Vector3(0)) direction = axis::up;
    addForce(direction * (force * falloff), mode);
}

void Rigidbody::sleep() {
    if (!physical()) return;
    // Clearing both velocities first means a later wake-up starts from rest instead of resuming
    // the old motion.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

bool Rigidbody::isSleeping() const {
    return physical() && body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::wakeUp() {
    if (physical()) body_->activate(true);
}

}  // namespace ragbox
