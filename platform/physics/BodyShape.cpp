/*
 * Turns a body's colliders into one Bullet shape whose origin is the centre of mass. `build`
 * collects the collider poses, derives mass frame and inertia from them, lets overrides replace
 * these and then picks the empty shape, the collider's own or a compound. Collider shapes are only
 * pointed to, so they must outlive their use here.
 */
#include "platform/physics/BodyShape.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"

namespace ragbox {
namespace {

bool isIdentity(const Pose& p) {
    return nearlySame(p, Pose{});
}

// Box volume, not true volume: a sphere of radius 0.5 weighs as much as a unit cube. The floor
// keeps a flat shape from getting no mass and the total from being zero.
float boundingVolume(const btCollisionShape& shape) {
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 size = hi - lo;
    return std::max(size.x() * size.y() * size.z(), 1e-9f);
}

}  // namespace

BodyShape::BodyShape() : empty_(std::make_unique<btEmptyShape>()) {
    shape_ = empty_.get();
}

BodyShape::~BodyShape() = default;

void BodyShape::build(const std::vector<Collider*>& colliders, const WorldPlacement& body,
                      float mass, const MassOverrides& overrides) {
    // Filled first because `automaticFrame` and `buildCompound` read it by collider index.
    parts_.clear();
    for (const Collider* c : colliders) parts_.push_back(c->poseIn(body));
    Pose frame = automaticFrame(colliders, mass);
    if (overrides.centerOfMass) frame.position = body.scale * *overrides.centerOfMass;
    if (overrides.inertiaRotation) frame.rotation = *overrides.inertiaRotation;
    if (overrides.inertia) inertia_ = *overrides.inertia;
    massFrame_ = frame;
    identity_ = isIdentity(frame);
    // Destroys the compound an earlier `shape()` may have returned, so holders must fetch the new
    // one after `build`.
    compound_.reset();
    if (colliders.empty()) {
        shape_ = empty_.get();
    } else if (colliders.size() == 1 && nearlySame(parts_[0], frame)) {
        shape_ = colliders[0]->bulletShape();
    } else {
        buildCompound(colliders);
    }
}

Pose BodyShape::automaticFrame(const std::vector<Collider*>& colliders, float mass) {
    if (colliders.empty()) {
        // The inertia of a solid unit cube: mass 6 gives 1 on each axis.
        inertia_ = Vector3(mass / 6.0f);
        return Pose{};
    }
    btVector3 inertia;
    if (colliders.size() == 1) {
        colliders[0]->bulletShape()->calculateLocalInertia(mass, inertia);
        inertia_ = bt::fromBt(inertia);
        return parts_[0];
    }
    btCompoundShape probe(false, static_cast<int>(colliders.size()));
    std::vector<btScalar> masses;
    float volume = 0;
    for (size_t i = 0; i < colliders.size(); ++i) {
        probe.addChildShape(bt::toBt(parts_[i]), colliders[i]->bulletShape());
        masses.push_back(boundingVolume(*colliders[i]->bulletShape()));
        volume += masses.back();
    }
    // Shares the mass by volume: mass 10 over volumes 1 and 4 becomes 2 and 8.
    for (btScalar& m : masses) m *= mass / volume;
    btTransform principal;
    probe.calculatePrincipalAxisTransform(masses.data(), principal, inertia);
    inertia_ = bt::fromBt(inertia);
    return bt::fromBt(principal);
}

void BodyShape::buildCompound(const std::vector<Collider*>& colliders) {
    compound_ =
        std::make_unique<btCompoundShape>(colliders.size() > 8, static_cast<int>(colliders.size()));
    // Bullet places children relative to the centre of mass: with the frame at x = 1, a part at x
    // = 3 goes to x = 2.
    Pose toMass = massFrame_.inverse();
    for (size_t i = 0; i < colliders.size(); ++i) {
        compound_->addChildShape(bt::toBt(toMass * parts_[i]), colliders[i]->bulletShape());
    }
    shape_ = compound_.get();
}

// Child index and `parts_` index agree because `buildCompound` adds in order. Mass frame and
// inertia stay as last built.
bool BodyShape::updatePart(const Collider& collider, const WorldPlacement& body) {
    if (!compound_) return false;
    for (int i = 0; i < compound_->getNumChildShapes(); ++i) {
        if (compound_->getChildShape(i) != collider.bulletShape()) continue;
        parts_[i] = collider.poseIn(body);
        compound_->updateChildTransform(i, bt::toBt(massFrame_.inverse() * parts_[i]));
    }
    return true;
}

}  // namespace ragbox
