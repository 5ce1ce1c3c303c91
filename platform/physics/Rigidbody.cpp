/*
 * Keeps a body's settings on the component and carries them to a Bullet body while one exists.
 * Setters store the value either way, so one set early is there when addToWorld() applies mass and
 * gravity or createBody() applies damping. Changes to mass, inertia or colliders go through
 * rebuildShape(), which takes the body out of the world, rebuilds its shape and puts it back.
 * Bullet places a body by its centre of mass and principal axes, so poses pass through massFrame()
 * on the way in and its inverse on the way out.
 */
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/VectorMath.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/MotionKind.h"
#include "platform/physics/PhysicsWorld.h"

namespace ragbox {
namespace {

// The smallest mass a body takes; a mass of zero or below is raised to it.
constexpr float kMinMass = 1e-7f;
// Bodies slower than these for two seconds fall asleep (Bullet's defaults of 0.8 and 1.0 put
// slowly sliding bodies to sleep mid-slide).
constexpr float kLinearSleepThreshold = 0.4f;
constexpr float kAngularSleepThreshold = 0.5f;

std::string describeVector(const Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
           ")";
}

/// Bullet's damping d shrinks velocity by (1 - d)^t; drag shrinks it by exp(-drag t).
float dampingFor(float drag) {
    // Setting (1 - d)^t equal to exp(-drag t) gives this d: drag 0 gives 0 and drag 1 about 0.632.
    // The setters hold drag at 0 or more, which keeps d within Bullet's range of 0 to 1.
    return 1.0f - std::exp(-drag);
}

}  // namespace

Rigidbody::Rigidbody() = default;

// Bullet's world holds a plain pointer to the body, so the body has to leave before body_ frees
// it.
Rigidbody::~Rigidbody() {
    if (world_) world_->removeBody(*this);
}

// The properties name the ordinary setters, so a value that arrives through them meets the same
// checks as a direct call.
void Rigidbody::describe(TypeBuilder<Rigidbody>& t) {
    t.property("mass", &Rigidbody::mass, &Rigidbody::setMass)
        .property("drag", &Rigidbody::drag, &Rigidbody::setDrag)
        .property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::setAngularDrag)
        .property("useGravity", &Rigidbody::useGravity, &Rigidbody::setUseGravity)
        .property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::setIsKinematic)
        .property("maxAngularVelocity", &Rigidbody::maxAngularVelocity,
                  &Rigidbody::setMaxAngularVelocity)
        .property("velocity", &Rigidbody::velocity, &Rigidbody::setVelocity)
        .property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::setAngularVelocity)
        .op("Sleep", &Rigidbody::sleep)
        .op("WakeUp", &Rigidbody::wakeUp);
}

void Rigidbody::onEnable() {
    PhysicsWorld* world = PhysicsWorld::find(engine());
    if (!world) {
        log().error("'" + gameObject().path() +
                    "': Rigidbody needs the physics module, which this engine does not have");
        return;
    }
    world->addBody(*this);
}

void Rigidbody::onDisable() {
    if (world_) world_->removeBody(*this);
}

// Returns true when the value must be dropped, so callers leave before storing it. A NaN or
// infinity inside Bullet would spread through the solver to touching bodies.
bool Rigidbody::refuseNonFinite(const Vector3& v, const char* what) const {
    if (vec::isFinite(v)) return false;
    log().error("'" + gameObject().path() + "': refused a non-finite " + what + " " +
                describeVector(v));
    return true;
}

void Rigidbody::setMass(float mass) {
    if (!std::isfinite(mass)) {
        log().error("'" + gameObject().path() + "': refused a non-finite mass");
        return;
    }
    if (mass <= 0) {
        log().warning("'" + gameObject().path() + "': mass " + std::to_string(mass) +
                      " is not positive; using " + std::to_string(kMinMass));
        mass = kMinMass;
    }
    mass_ = mass;
    // Inertia depends on mass and shape_.build() takes both together, so handing Bullet the new
    // mass alone would leave the old inertia in place.
    if (physical()) rebuildShape();
}

void Rigidbody::setDrag(float drag) {
    if (!std::isfinite(drag)) {
        log().error("'" + gameObject().path() + "': refused a non-finite drag");
        return;
    }
    // A negative drag would turn into negative damping, which feeds speed instead of removing it,
    // so it becomes 0.
    drag_ = std::max(drag, 0.0f);
    applyDamping();
}

void Rigidbody::setAngularDrag(float drag) {
    if (!std::isfinite(drag)) {
        log().error("'" + gameObject().path() + "': refused a non-finite angular drag");
        return;
    }
    angularDrag_ = std::max(drag, 0.0f);
    applyDamping();
}

void Rigidbody::setUseGravity(bool use) {
    useGravity_ = use;
    applyGravityFlag();
    // A sleeping body is not integrated, so without waking it would hang where it is after gravity
    // is turned on.
    if (physical()) body_->activate(true);
}

void Rigidbody::setIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    if (!physical()) return;
    // Bullet reads the static and kinematic flags when a body is added, so the switch happens
    // outside the world. The pose is taken from the transform in between, and addToWorld() then
    // sets mass and flags for the new kind.
    removeFromWorld();
    placeFromTransform();
    addToWorld();
}

void Rigidbody::setMaxAngularVelocity(float radiansPerSecond) {
    if (!std::isfinite(radiansPerSecond)) {
        log().error("'" + gameObject().path() + "': refused a non-finite maximum angular velocity");
        return;
    }
    // Stores the limit without slowing the body; a spin above it lasts until clampAngularSpeed()
    // next runs.
    maxAngularVelocity_ = std::max(radiansPerSecond, 0.0f);
}

Vector3 Rigidbody::velocity() const {
    return physical() ? bt::fromBt(body_->getLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::setVelocity(const Vector3& velocity) {
    if (refuseNonFinite(velocity, "velocity")) return;
    // Kept even without a body, so velocity() can return it until there is one; from then on
    // Bullet's own value is read.
    pendingVelocity_ = velocity;
    if (!physical()) return;
    body_->setLinearVelocity(bt::toBt(velocity));
    // A zero velocity does not wake the body, so repeatedly stopping a resting body lets it sleep
    // on.
    if (velocity != Vector3(0)) body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return physical() ? bt::fromBt(body_->getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vector3& radiansPerSecond) {
    if (refuseNonFinite(radiansPerSecond, "angular velocity")) return;
    pendingAngularVelocity_ = radiansPerSecond;
    if (!physical()) return;
    body_->setAngularVelocity(bt::toBt(radiansPerSecond));
    if (radiansPerSecond != Vector3(0)) body_->activate(true);
}

Vector3 Rigidbody::pointVelocity(const Vector3& worldPoint) const {
    if (!physical()) return pendingVelocity_;
    // Despite its name, getVelocityInLocalPoint() wants the offset from the centre of mass in
    // world axes. It adds the cross product of spin and offset: a spin of (0, 0, 2) at offset (3,
    // 0, 0) contributes (0, 6, 0).
    btVector3 relative = bt::toBt(worldPoint) - body_->getCenterOfMassPosition();
    return bt::fromBt(body_->getVelocityInLocalPoint(relative));
}

Vector3 Rigidbody::centerOfMass() const {
    if (!physical()) return overrides_.centerOfMass.value_or(Vector3(0));
    // The mass frame is in scaled units while callers use the object's local ones: at scale 2, a
    // frame position of 1 reads as 0.5. The tiny floor prevents division by zero on a flattened
    // axis.
    Vector3 scale = glm::max(glm::abs(placement_.scale), Vector3(1e-9f));
    return massFrame().position / scale;
}

void Rigidbody::setCenterOfMass(const Vector3& localPoint) {
    if (refuseNonFinite(localPoint, "centre of mass")) return;
    overrides_.centerOfMass = localPoint;
    if (physical()) rebuildShape();
}

Vector3 Rigidbody::worldCenterOfMass() const {
    return physical() ? bt::fromBt(body_->getCenterOfMassPosition()) : transform().position();
}

Vector3 Rigidbody::inertiaTensor() const {
    return physical() ? shape_.inertia() : overrides_.inertia.value_or(Vector3(1));
}

void Rigidbody::setInertiaTensor(const Vector3& diagonal) {
    if (refuseNonFinite(diagonal, "inertia tensor")) return;
    if (glm::any(glm::lessThan(diagonal, Vector3(0)))) {
        log().warning("'" + gameObject().path() + "': inertia tensor " + describeVector(diagonal) +
                      " has a negative moment; using 0 for it");
    }
    // Zero is allowed: Bullet inverts a zero moment to zero, which means that torque cannot turn
    // the body about that axis.
    overrides_.inertia = glm::max(diagonal, Vector3(0));
    if (physical()) rebuildShape();
}

Quaternion Rigidbody::inertiaTensorRotation() const {
    if (!physical()) return overrides_.inertiaRotation.value_or(kIdentityRotation);
    return massFrame().rotation;
}

void Rigidbody::setInertiaTensorRotation(const Quaternion& rotation) {
    Vector3 xyz(rotation.x, rotation.y, rotation.z);
    if (refuseNonFinite(xyz, "inertia tensor rotation") || !std::isfinite(rotation.w)) return;
    // Normalized because a rotation used in poses has to be of unit length; scaled input is
    // accepted and keeps its direction.
    overrides_.inertiaRotation = glm::normalize(rotation);
    if (physical()) rebuildShape();
}

void Rigidbody::resetCenterOfMass() {
    overrides_.centerOfMass.reset();
    if (physical()) rebuildShape();
}

void Rigidbody::resetInertiaTensor() {
    overrides_.inertia.reset();
    overrides_.inertiaRotation.reset();
    if (physical()) rebuildShape();
}

Vector3 Rigidbody::position() const {
    if (!physical()) return transform().position();
    // Undoes the placement done in rebuildShape(), body = object * massFrame. With no rotation, an
    // object at x = 10 whose centre of mass is offset by 2 has its Bullet body at 12, and the
    // inverse brings back 10.
    return (bt::fromBt(body_->getWorldTransform()) * massFrame().inverse()).position;
}

Quaternion Rigidbody::rotation() const {
    if (!physical()) return transform().rotation();
    return (bt::fromBt(body_->getWorldTransform()) * massFrame().inverse()).rotation;
}

void Rigidbody::movePosition(const Vector3& position) {
    // Writes the transform and leaves Bullet's pose, which position() reads for a physical body,
    // to the later synchronisation.
    transform().setPosition(position);
}

void Rigidbody::moveRotation(const Quaternion& rotation) {
    transform().setRotation(rotation);
}

void Rigidbody::createBody() {
    // The null motion state means Bullet neither fetches nor reports poses by itself; they are set
    // through setCenterOfMassTransform(). The unit inertia lasts until applyMass() replaces it.
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, shape_.shape(),
                                                  btVector3(1, 1, 1));
    body_ = std::make_unique<btRigidBody>(info);
    // Leads from a Bullet object, as found in a contact or a query, back to this component.
    body_->setUserPointer(this);
    body_->setSleepingThresholds(kLinearSleepThreshold, kAngularSleepThreshold);
    applyDamping();
}

void Rigidbody::applyDamping() {
    if (body_) body_->setDamping(dampingFor(drag_), dampingFor(angularDrag_));
}

void Rigidbody::applyGravityFlag() {
    if (!body_ || !world_) return;
    int flags = body_->getFlags();
    // The flag stops Bullet from overwriting the body's gravity with the world's when the body is
    // added or the world's gravity changes. The vector must be set too, as the flag does not clear
    // one already there.
    if (useGravity_) {
        body_->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(bt::toBt(world_->gravity()));
    } else {
        body_->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
}

void Rigidbody::applyMass() {
    if (isKinematic_) {
        // Zero mass gives an inverse mass of zero, so contacts and joints cannot push a kinematic
        // body.
        body_->setMassProps(0, btVector3(0, 0, 0));
    } else {
        body_->setMassProps(mass_, bt::toBt(shape_.inertia()));
    }
    // Recomputes the world-space inverse inertia, which setMassProps() leaves at its old value.
    body_->updateInertiaTensor();
    // setMassProps marks a massless body static; a kinematic body must stay movable.
    int flags = body_->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(flags);
    setMotionKind(*body_, isKinematic_ ? MotionKind::Kinematic : MotionKind::Dynamic);
}

// Needs both world_ and body_, which it does not check. The body leaves first because Bullet's
// cached pairs and contacts refer to the old shape. The placement is refreshed before the build,
// which uses it, and the body is placed after the build, since the new mass frame decides where
// its centre lies.
void Rigidbody::rebuildShape() {
    removeFromWorldQuietly();
    placement_ = worldPlacement(transform());
    Pose oldFrame = shape_.massFrame();
    shape_.build(colliders_, placement_, mass_, overrides_);
    body_->setCollisionShape(shape_.shape());
    body_->setCenterOfMassTransform(bt::toBt(placement_.pose * shape_.massFrame()));
    addToWorld();
    // Joint pivots are given relative to the centre of mass, so a moved mass frame would shift the
    // anchor points. An unchanged frame leaves joints alone.
    if (!nearlySame(oldFrame, shape_.massFrame())) notifyJoints();
}

void Rigidbody::placeFromTransform() {
    placement_ = worldPlacement(transform());
    body_->setCenterOfMassTransform(bt::toBt(placement_.pose * shape_.massFrame()));
}

void Rigidbody::addToWorld() {
    // Mass comes before gravity because Bullet turns the gravity acceleration into a force with
    // the mass the body has at that time. Both come before the add, which looks at the flags they
    // set.
    applyMass();
    applyGravityFlag();
    const CollisionMatrix& matrix = world_->collisionMatrix();
    world_->bullet().dynamics().addRigidBody(body_.get(), CollisionMatrix::group(layer_),
                                             matrix.mask(layer_));
    body_->activate(true);
}

void Rigidbody::removeFromWorld() {
    // Bullet gives a body a broadphase handle while it is in a world, so a repeated removal does
    // nothing.
    if (body_ && body_->getBroadphaseHandle()) world_->bullet().removeObject(*body_);
}

// Goes straight to the dynamics world instead of through removeObject(), for a body that
// rebuildShape() puts back at once.
void Rigidbody::removeFromWorldQuietly() {
    if (body_ && body_->getBroadphaseHandle())
        world_->bullet().dynamics().removeRigidBody(body_.get());
}

void Rigidbody::attachCollider(Collider& collider) {
    colliders_.push_back(&collider);
    if (physical()) rebuildShape();
}

void Rigidbody::detachCollider(Collider& collider) {
    auto it = std::find(colliders_.begin(), colliders_.end(), &collider);
    // Detaching a collider that is not in the list is harmless and costs no rebuild.
    if (it == colliders_.end()) return;
    colliders_.erase(it);
    if (physical()) rebuildShape();
}

void Rigidbody::moveColliderPart(Collider& collider) {
    // Tries to update just this part and falls back to a full rebuild when updatePart() returns
    // false. The caller must make sure the body is physical.
    if (!shape_.updatePart(collider, placement_)) rebuildShape();
}

void Rigidbody::rememberJoint(Joint& joint) {
    joints_.push_back(&joint);
}

void Rigidbody::forgetJoint(Joint& joint) {
    std::erase(joints_, &joint);
}

void Rigidbody::notifyJoints() {
    // Walks a copy, so a joint that takes itself off through forgetJoint() during tearDown()
    // cannot invalidate the loop.
    std::vector<Joint*> attached = joints_;
    for (Joint* joint : attached) joint->tearDown();
}

void Rigidbody::clampAngularSpeed() {
    const btVector3& w = body_->getAngularVelocity();
    btScalar lengthSquared = w.length2();
    btScalar limit = maxAngularVelocity_;
    // Comparing squares saves a square root for bodies under the limit, and the strict test rules
    // out dividing by zero even with a limit of 0. At a limit of 7, a spin of length 14 is scaled
    // by 0.5 and keeps its axis.
    if (lengthSquared > limit * limit)
        body_->setAngularVelocity(w * (limit / std::sqrt(lengthSquared)));
}

}  // namespace ragbox
