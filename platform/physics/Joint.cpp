/*
 * A joint registers with its physics world while enabled and gets its Bullet constraint from
 * tryBuild once the bodies it needs are in that world. The rest pose is captured at the first
 * build and kept across rebuilds until the anchor, axis or connected body changes. Changed
 * settings are applied to the live constraint, while changed frames tear it down so that it must
 * be built again.
 */
#include "platform/physics/Joint.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/VectorMath.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {

Joint::Joint() = default;

Joint::~Joint() {
    // Covers destruction while still registered; after onDisable world_ is null and nothing is
    // removed twice.
    if (world_) world_->joints().remove(*this);
}

void Joint::describe(TypeBuilder<Joint>& t) {
    t.field("connectedBody", &Joint::connectedBody)
        .property("anchor", &Joint::anchor, &Joint::setAnchor)
        .property("axis", &Joint::axis, &Joint::setAxis)
        .field("breakForce", &Joint::breakForce)
        .field("enableCollision", &Joint::enableCollision);
}

void Joint::onEnable() {
    world_ = PhysicsWorld::find(engine());
    if (!world_) {
        log().error("'" + gameObject().path() + "': " + type().name() +
                    " needs the physics module, which this engine does not have");
        return;
    }
    world_->joints().add(*this);
}

void Joint::onDisable() {
    if (!world_) return;
    world_->joints().remove(*this);
    world_ = nullptr;
}

void Joint::setAnchor(const Vector3& anchor) {
    if (!vec::isFinite(anchor)) {
        log().error("'" + gameObject().path() + "': refused a non-finite joint anchor");
        return;
    }
    anchor_ = anchor;
    framesChanged();
}

void Joint::setAxis(const Vector3& axis) {
    // frameRotation normalizes the axis, which a zero length would turn into NaN.
    if (!vec::isFinite(axis) || glm::length(axis) < 1e-6f) {
        log().error("'" + gameObject().path() + "': refused a zero or non-finite joint axis");
        return;
    }
    axis_ = axis;
    framesChanged();
}

void Joint::settingsChanged() {
    // Without a constraint the stored values simply wait, as tryBuild calls configure too.
    if (constraint_) configure(*constraint_);
    // A sleeping body would not react to the new settings.
    if (own_) own_->wakeUp();
}

void Joint::framesChanged() {
    captured_ = false;
    tearDown();
}

void Joint::tearDown() {
    if (!constraint_) return;
    // Bullet's world holds a raw pointer, so the constraint leaves it before being freed. world_
    // must still be set here.
    world_->bullet().dynamics().removeConstraint(constraint_.get());
    constraint_.reset();
    if (own_) own_->forgetJoint(*this);
    if (connected_) connected_->forgetJoint(*this);
    own_ = connected_ = nullptr;
}

bool Joint::ready(Rigidbody*& own, Rigidbody*& connected, bool& worldAnchored) const {
    own = gameObject().getComponent<Rigidbody>();
    if (!own || !own->inWorld()) return false;
    // A null id means anchored to the world. An id whose body is gone is a different case: the
    // joint is not ready, rather than being pinned to the world.
    worldAnchored = connectedBody.id().isNull();
    connected = connectedBody.get();
    if (!worldAnchored && (!connected || !connected->inWorld())) return false;
    // Refuses a joint from a body to itself; a world anchor passes because null differs from own.
    return connected != own;
}

bool Joint::tryBuild() {
    Rigidbody* own = nullptr;
    Rigidbody* connected = nullptr;
    bool worldAnchored = false;
    if (broken_ || !world_ || !ready(own, connected, worldAnchored)) return false;
    // A rebuild with the same connected body keeps the old capture, so the rest pose does not
    // drift to wherever the bodies are now.
    if (!captured_ || capturedFor_ != connectedBody.id()) captureConnectedFrame(*own, connected);
    // Bullet places a body by its mass frame, so the joint frame is converted from the object's
    // space into that one.
    btTransform ownLocal = bt::toBt(own->massFrame().inverse() * ownFrame(*own));
    Pose turned =
        connectedFrame_ *
        Pose{Vector3(0), glm::angleAxis(glm::radians(connectedTwistDegrees()), Vector3(1, 0, 0))};
    btRigidBody& connectedBullet =
        connected ? *connected->bulletBody() : btTypedConstraint::getFixedBody();
    // For a world anchor the captured frame is already in world space and needs no conversion.
    Pose connectedLocal = connected ? connected->massFrame().inverse() * turned : turned;
    constraint_ =
        makeConstraint(connectedBullet, bt::toBt(connectedLocal), *own->bulletBody(), ownLocal);
    configure(*constraint_);
    if (std::isfinite(breakForce)) {
        // Bullet compares impulses, so force is multiplied by the step: 100 at a step of 0.02
        // gives 2. An infinite breakForce skips this and leaves Bullet's default.
        constraint_->setBreakingImpulseThreshold(breakForce * engine().time().fixedDeltaTime());
    }
    // Bullet's flag disables collisions between the two linked bodies, hence the negation.
    world_->bullet().dynamics().addConstraint(constraint_.get(), !enableCollision);
    own_ = own;
    connected_ = connected;
    own->rememberJoint(*this);
    if (connected) connected->rememberJoint(*this);
    builtFor_ = connectedBody.id();
    own->wakeUp();
    return true;
}

Quaternion Joint::frameRotation() const {
    Vector3 x = glm::normalize(axis_);
    Vector3 y = vec::projectOnPlane(secondaryAxis(), x);
    // The secondary axis is nearly parallel to X and gives no usable Y. Up replaces it unless X is
    // itself close to vertical: for an axis of (0, 1, 0), right is used.
    if (glm::length(y) < 1e-4f)
        y = vec::projectOnPlane(std::abs(x.y) < 0.9f ? axis::up : axis::right, x);
    y = glm::normalize(y);
    return glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
}

Pose Joint::ownFrame(const Rigidbody& own) const {
    // The pose carries no scale, so it goes into the anchor: an anchor of (1, 0, 0) at scale 2
    // lies 2 units out.
    return Pose{worldPlacement(own.transform()).scale * anchor_, frameRotation()};
}

void Joint::captureConnectedFrame(const Rigidbody& own, const Rigidbody* connected) {
    // Uses the placement at this moment, which makes the bodies' current relative pose the rest
    // pose.
    Pose world = worldPlacement(own.transform()).pose * ownFrame(own);
    connectedFrame_ =
        connected ? worldPlacement(connected->transform()).pose.inverse() * world : world;
    capturedFor_ = connectedBody.id();
    captured_ = true;
}

}  // namespace ragbox
