/*
 * Holds a collider's surface settings and works out where its shape sits, while the world's
 * ColliderRegistry builds the shape and decides which Bullet object carries it. onEnable finds the
 * physics world and registers there; from then until removal world_ is set and setters take effect
 * at once. Outside a world they only store their values, which the registry applies through
 * applySurface when it attaches the collider.
 */
#include "platform/physics/Collider.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {
namespace {

// Shapes thinner than this behave badly in Bullet's collision margins; a zero scale is
// raised to it.
constexpr float kMinShapeScale = 1e-3f;

std::string describeScale(const Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
           ")";
}

}  // namespace

Collider::Collider() = default;

// Removal on disable clears world_, so this acts only on a collider destroyed while still
// registered.
Collider::~Collider() {
    if (world_) world_->colliders().remove(*this);
}

void Collider::describe(TypeBuilder<Collider>& t) {
    t.property("isTrigger", &Collider::isTrigger, &Collider::setIsTrigger)
        .property("friction", &Collider::friction, &Collider::setFriction)
        .property("bounciness", &Collider::bounciness, &Collider::setBounciness)
        .field("walkable", &Collider::walkable);
}

void Collider::onEnable() {
    world_ = PhysicsWorld::find(engine());
    if (!world_) {
        log().error("'" + gameObject().path() + "': " + type().name() +
                    " needs the physics module, which this engine does not have");
        return;
    }
    world_->colliders().add(*this);
}

void Collider::onDisable() {
    if (world_) world_->colliders().remove(*this);
}

void Collider::setIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (!world_) return;
    // Kept in a local because remove clears world_. Leaving and re-entering lets the registry
    // choose anew between a separate trigger object and a part of a body's shape.
    PhysicsWorld& world = *world_;
    world.colliders().remove(*this);
    world.colliders().add(*this);
}

void Collider::setFriction(float friction) {
    if (!std::isfinite(friction)) {
        log().error("'" + gameObject().path() + "': refused a non-finite friction");
        return;
    }
    friction_ = std::max(friction, 0.0f);
    applySurface();
}

void Collider::setBounciness(float bounciness) {
    if (!std::isfinite(bounciness)) {
        log().error("'" + gameObject().path() + "': refused a non-finite bounciness");
        return;
    }
    bounciness_ = std::clamp(bounciness, 0.0f, 1.0f);
    applySurface();
}

void Collider::applySurface() {
    // A collider inside a body has no object of its own, so its values go to the body's single
    // object, which the body's other colliders share.
    btCollisionObject* target = object_.get();
    if (!target && body_) target = body_->bulletBody();
    if (!target) return;
    target->setFriction(friction_);
    target->setRestitution(bounciness_);
}

Bounds Collider::bounds() const {
    WorldPlacement placement = worldPlacement(transform());
    if (!shape_) return Bounds{placement.pose.position, Vector3(0)};
    btVector3 lo, hi;
    // Uses the transform as it is now, so a move shows here before the next step copies it to
    // Bullet; the shape keeps the scale it was last built with.
    shape_->getAabb(bt::toBt(shapePose(placement)), lo, hi);
    return Bounds::fromMinMax(bt::fromBt(lo), bt::fromBt(hi));
}

void Collider::shapeChanged() {
    if (world_) world_->colliders().rebuild(*this);
}

Vector3 Collider::validScale(const Vector3& lossyScale) const {
    // Negative axes count by their size and flat ones are raised to the minimum: (0, -2, 1)
    // becomes (0.001, 2, 1).
    Vector3 valid = glm::max(glm::abs(lossyScale), Vector3(kMinShapeScale));
    bool bad = lossyScale.x <= 0 || lossyScale.y <= 0 || lossyScale.z <= 0;
    if (bad && lossyScale != warnedScale_) {
        warnedScale_ = lossyScale;
        log().warning("'" + gameObject().path() + "': scale " + describeScale(lossyScale) +
                      " is not positive; its " + type().name() + " uses " + describeScale(valid));
    }
    return valid;
}

Pose Collider::shapePose(const WorldPlacement& placement) const {
    return Pose{placement.pose.apply(centerOffset(placement.scale)), placement.pose.rotation};
}

Pose Collider::poseIn(const WorldPlacement& body) const {
    // On the body's own object both share one frame, so the centre offset alone is the answer,
    // with no trip through world space.
    if (body_ && &body_->gameObject() == &gameObject()) {
        return Pose{centerOffset(body.scale), kIdentityRotation};
    }
    return body.pose.inverse() * shapePose(worldPlacement(transform()));
}

Vector3 Collider::motionVelocity() const {
    return body_ ? body_->velocity() : Vector3(0);
}

}  // namespace ragbox
