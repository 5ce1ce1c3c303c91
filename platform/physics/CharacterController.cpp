/*
 * Moves an upright capsule through the world on request and tells the object's components what it
 * ran into. move() hands the capsule's centre to a CapsuleMover, applies the resulting
 * displacement to the transform, reports the touches, and then stores the velocity and flags that
 * later calls return or read. Touches are reduced to one hit per collider before delivery.
 * Callbacks run user code in the middle of a move, so delivery checks the state of the objects
 * again as it goes.
 */
#include "platform/physics/CharacterController.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/TypeInfo.h"
#include "platform/math/VectorMath.h"
#include "platform/physics/CapsuleMover.h"
#include "platform/physics/ColliderSetters.h"
#include "platform/physics/ControllerHit.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeTriangles.h"

namespace ragbox {
namespace {

ControllerHit makeHit(CharacterController& controller, const CapsuleMover::Touch& touch) {
    ControllerHit hit;
    hit.controller = controller;
    hit.collider = touch.collider;
    hit.rigidbody = touch.collider->attachedRigidbody();
    hit.gameObject = touch.collider->gameObject();
    hit.point = touch.point;
    hit.normal = touch.normal;
    hit.moveDirection = touch.direction;
    hit.moveLength = touch.length;
    return hit;
}

void deliver(GameObject& object, const ControllerHit& hit) {
    const auto& components = object.components();
    // Indexing with the size read anew each round keeps the loop valid if a callback adds a
    // component and the list reallocates.
    for (size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        // An earlier callback may have deactivated the object or destroyed the collider, which
        // ends the delivery of this hit.
        if (!object.activeInHierarchy() || !hit.collider) return;
        if (!c.enabled() || c.destroyRequested()) continue;
        // A throwing component is logged and the rest still get the hit; move() also goes on to
        // store its velocity and flags.
        try {
            c.onControllerHit(hit);
        } catch (const std::exception& e) {
            c.log().error(c.type().name() + " on '" + object.path() + "': " + e.what());
        }
    }
}

}  // namespace

void CharacterController::describe(TypeBuilder<CharacterController>& t) {
    t.property("radius", &CharacterController::radius, &CharacterController::setRadius)
        .property("height", &CharacterController::height, &CharacterController::setHeight)
        .property("center", &CharacterController::center, &CharacterController::setCenter)
        .field("slopeLimit", &CharacterController::slopeLimit)
        .field("stepOffset", &CharacterController::stepOffset)
        .field("skinWidth", &CharacterController::skinWidth)
        .field("minMoveDistance", &CharacterController::minMoveDistance);
}

void CharacterController::setRadius(float radius) {
    if (!colliderInput::finite(*this, "radius", radius)) return;
    radius_ = colliderInput::positive(*this, "radius", radius);
    shapeChanged();
}

void CharacterController::setHeight(float height) {
    if (!colliderInput::finite(*this, "height", height)) return;
    height_ = std::max(height, 0.0f);
    shapeChanged();
}

void CharacterController::setCenter(const Vector3& center) {
    if (!colliderInput::finite(*this, "center", center)) return;
    center_ = center;
    shapeChanged();
}

std::pair<float, float> CharacterController::scaledDimensions(const Vector3& scale) const {
    // The capsule stands along y, so only x and z widen it. With radius 0.5, height 2 and scale
    // (1, 1, 2), the radius is 1 and the half length 2 * 1 * 0.5 - 1 = 0, a sphere.
    float radius = radius_ * std::max(scale.x, scale.z);
    return {radius, std::max(height_ * scale.y * 0.5f - radius, 0.0f)};
}

std::unique_ptr<btCollisionShape> CharacterController::makeShape(const Vector3& scale) const {
    auto [radius, halfLength] = scaledDimensions(scale);
    return std::make_unique<btCapsuleShape>(radius, 2 * halfLength);
}

Pose CharacterController::shapePose(const WorldPlacement& placement) const {
    // The centre goes through the object's pose, but the rotation is dropped, so the capsule stays
    // upright however the object is turned.
    return Pose{placement.pose.apply(placement.scale * center_), kIdentityRotation};
}

void CharacterController::appendTriangles(std::vector<Vector3>& vertices,
                                          std::vector<int>& indices) const {
    WorldPlacement placement = worldPlacement(transform());
    auto [radius, halfLength] = scaledDimensions(validScale(placement.scale));
    shapes::appendCapsule(shapePose(placement), radius, halfLength, 1, vertices, indices);
}

Vector3 CharacterController::motionVelocity() const {
    return velocity_;
}

CollisionFlags CharacterController::move(const Vector3& motion) {
    if (!vec::isFinite(motion)) {
        log().error("'" + gameObject().path() + "': refused a non-finite controller move");
        return flags_;
    }
    PhysicsWorld* physics = world();
    if (!physics || !bulletShape()) return flags_;
    // Shorter motions are dropped, not saved up, and like the other early returns this leaves the
    // previous velocity and flags in place.
    if (glm::length(motion) < minMoveDistance) return flags_;
    WorldPlacement placement = worldPlacement(transform());
    Vector3 start = shapePose(placement).position;
    QueryFilter filter{LayerMask{physics->collisionMatrix().mask(gameObject().layer())},
                       QueryTriggerInteraction::Ignore, bulletObject()};
    // The cast relies on makeShape() returning a capsule, which is a convex shape; a shape of
    // another kind there would break it.
    CapsuleMover mover(physics->queries(), static_cast<const btConvexShape&>(*bulletShape()),
                       filter, {skinWidth, slopeLimit, stepOffset});
    CapsuleMover::Result result = mover.move(start, motion, isGrounded());
    // The mover works on the capsule's centre, not the object's origin, so only the difference is
    // carried over: a centre going from y 1 to 1.3 lifts an object at y 0 to 0.3.
    Vector3 delta = result.position - start;
    transform().setPosition(placement.pose.position + delta);
    // Comes after the transform change and before the callbacks, which therefore run with the
    // object at its new place.
    physics->colliders().moved(*this);
    // Hit callbacks run inside the move, so they still see the velocity and flags of the
    // move before (a push uses the speed the capsule had when it ran into something).
    reportTouches(result.touches);
    float dt = engine().time().deltaTime();
    // Uses the distance really covered, so a blocked move shows as slow: 0.1 in 0.02 seconds is 5
    // whatever was asked for. A zero time step gives zero instead of a division by zero.
    velocity_ = dt > 0 ? delta / dt : Vector3(0);
    flags_ = result.flags;
    return flags_;
}

void CharacterController::reportTouches(const std::vector<CapsuleMover::Touch>& touches) {
    std::vector<ControllerHit> hits;
    for (const CapsuleMover::Touch& touch : touches) {
        if (!touch.collider) continue;
        // The same floor can be touched in several passes of one move; the first touch is kept and
        // later ones are dropped.
        bool seen = std::any_of(hits.begin(), hits.end(), [&](const ControllerHit& h) {
            return h.collider.get() == touch.collider;
        });
        // The hits are all built before the first callback, because touches hold raw collider
        // pointers that a callback could leave dangling.
        if (!seen) hits.push_back(makeHit(*this, touch));
    }
    // A callback may destroy this controller's object, so the loop uses just local data and looks
    // the object up again before each hit.
    Ref<GameObject> self = gameObject();
    for (const ControllerHit& hit : hits) {
        if (GameObject* object = self.get()) deliver(*object, hit);
    }
}

}  // namespace ragbox
