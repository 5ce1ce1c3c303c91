/*
 * Builds collider shapes, attaches each to a body or to a Bullet object of its own, and keeps them
 * in step with the scene. attach and detach are the two halves of every change of home: they leave
 * the shape alone, so a collider can switch bodies without a new one, and buildShape runs only for
 * a new collider or a rebuild. Before each step beforeStep compares transform hashes and layers
 * with the stored ones and repairs what differs, by the cheapest sound means.
 */
#include "platform/physics/ColliderRegistry.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MotionKind.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TransformWalk.h"

namespace ragbox {
namespace {

// A standalone collider that still has a body is a trigger carried by it, hence kinematic. attach
// must therefore set body_ before makeStandalone asks for the kind.
MotionKind standaloneKind(const Collider& c) {
    if (c.isCharacterController()) return MotionKind::Controller;
    return c.attachedRigidbody() ? MotionKind::Kinematic : MotionKind::Static;
}

int collisionFlagsFor(MotionKind kind, bool trigger) {
    int flags = kind == MotionKind::Static ? btCollisionObject::CF_STATIC_OBJECT
                                           : btCollisionObject::CF_KINEMATIC_OBJECT;
    return trigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE : flags;
}

}  // namespace

void ColliderRegistry::add(Collider& c) {
    c.world_ = &world_;
    c.layer_ = c.gameObject().layer();
    buildShape(c);
    attach(c);
}

void ColliderRegistry::remove(Collider& c) {
    // Makes a second removal harmless, such as destruction after a disable.
    if (c.world_ != &world_) return;
    detach(c);
    c.shape_.reset();
    c.world_ = nullptr;
}

void ColliderRegistry::rebuild(Collider& c) {
    // The old shape must be unhooked from its Bullet object or body before buildShape replaces and
    // thereby frees it.
    detach(c);
    buildShape(c);
    attach(c);
}

void ColliderRegistry::adopt(Rigidbody& body) {
    for (Collider* c : body.gameObject().getComponentsInChildren<Collider>()) {
        // Skips colliders that are in another world, already here, or owned by a nearer body.
        // owningBody finds only bodies whose world_ is set, so the body must have entered the
        // world before adopt, and have left it before release.
        if (c->world_ != &world_ || c->body_ == &body || owningBody(*c) != &body) continue;
        detach(*c);
        attach(*c);
    }
}

void ColliderRegistry::release(Rigidbody& body) {
    // Gathered into a separate list first, because detach and attach edit standalone_, which must
    // not change while it is walked.
    std::vector<Collider*> homeless = body.colliders_;
    for (Collider* c : standalone_) {
        if (c->body_ == &body) homeless.push_back(c);
    }
    for (Collider* c : homeless) {
        detach(*c);
        attach(*c);
    }
}

void ColliderRegistry::rescale(Rigidbody& body) {
    std::vector<Collider*> affected = body.colliders_;
    for (Collider* c : standalone_) {
        if (c->body_ == &body) affected.push_back(c);
    }
    for (Collider* c : affected) rebuild(*c);
}

Rigidbody* ColliderRegistry::owningBody(const Collider& c) const {
    if (!c.joinsBodies()) return nullptr;
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        Rigidbody* body = t->gameObject().getComponent<Rigidbody>();
        // A body that is not in this world is passed over and the search goes on to the ancestors.
        if (body && body->world_ == &world_) return body;
    }
    return nullptr;
}

void ColliderRegistry::buildShape(Collider& c) {
    ++c.bulletVersion_;
    WorldPlacement placement = worldPlacement(c.transform());
    c.shape_ = c.makeShape(c.validScale(placement.scale));
    // Lets colliderOf get from a Bullet shape back to its collider, also for a child of a
    // compound.
    c.shape_->setUserPointer(&c);
    // Stores the raw scale, not the corrected one, because later checks compare raw scales. With a
    // raw 0 stored as 0.001, the collider would seem resized at every check.
    c.shapeScale_ = placement.scale;
}

void ColliderRegistry::attach(Collider& c) {
    Rigidbody* body = owningBody(c);
    c.body_ = body;
    if (!body || c.isTrigger()) {
        makeStandalone(c);
        return;
    }
    body->attachCollider(c);
    // A collider on the body's own object moves with it and needs no watching; one on a descendant
    // can move relative to the body. It is listed before hashing because hashOf reads the slot to
    // choose where its walk stops.
    if (&body->gameObject() != &c.gameObject()) {
        listAdd(children_, c, kChild);
        c.syncHash_ = hashOf(c);
    }
    c.applySurface();
}

void ColliderRegistry::detach(Collider& c) {
    ++c.bulletVersion_;
    // The slot tells what to undo: a standalone collider gives up its own object, any other leaves
    // its body's shape, and a child also leaves the watch list. body_ is cleared last since
    // detachCollider is reached through it.
    if (c.slot_ == kStandalone) {
        world_.bullet().removeObject(*c.object_);
        c.object_.reset();
        listRemove(standalone_, c);
    } else {
        if (c.slot_ == kChild) listRemove(children_, c);
        if (c.body_) c.body_->detachCollider(c);
    }
    c.body_ = nullptr;
}

void ColliderRegistry::makeStandalone(Collider& c) {
    c.object_ = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *c.object_;
    object.setCollisionShape(c.shape_.get());
    object.setUserPointer(&c);
    MotionKind kind = standaloneKind(c);
    setMotionKind(object, kind);
    object.setCollisionFlags(collisionFlagsFor(kind, c.isTrigger()));
    placeStandalone(c);
    c.applySurface();
    insertObject(c);
    listAdd(standalone_, c, kStandalone);
    c.syncHash_ = hashOf(c);
}

void ColliderRegistry::insertObject(Collider& c) {
    ++c.bulletVersion_;
    btCollisionObject& object = *c.object_;
    const CollisionMatrix& matrix = world_.collisionMatrix();
    world_.bullet().dynamics().addCollisionObject(&object, CollisionMatrix::group(c.layer_),
                                                  matrix.mask(c.layer_));
    // Static geometry sleeps so that it costs nothing against sleeping bodies; moving volumes
    // never sleep so that their overlaps stay current.
    bool isStatic = motionKindOf(object) == MotionKind::Static;
    object.forceActivationState(isStatic ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
}

void ColliderRegistry::placeStandalone(Collider& c) {
    ++c.bulletVersion_;
    btCollisionObject& object = *c.object_;
    object.setWorldTransform(bt::toBt(c.shapePose(worldPlacement(c.transform()))));
    // On first placement the object has no broadphase entry yet, and adding it to the world
    // computes its bounds, so only later moves need the update.
    if (object.getBroadphaseHandle()) world_.bullet().dynamics().updateSingleAabb(&object);
}

uint64_t ColliderRegistry::hashOf(const Collider& c) const {
    // For a child the walk is given the body as its stop, so that motion of the body itself does
    // not count as a change; a standalone collider has no stop.
    const Transform* stop = c.slot_ == kChild ? &c.body_->transform() : nullptr;
    return walkTransforms(c.transform(), stop, 0).state;
}

void ColliderRegistry::beforeStep() {
    changed_.clear();
    for (Collider* c : standalone_) {
        // Triggers carried by a body are placed on every step without comparing hashes.
        if (c->body_ && !c->isCharacterController()) {
            placeStandalone(*c);
        } else if (c->layer_ != c->gameObject().layer() || hashOf(*c) != c->syncHash_) {
            changed_.push_back(c);
        }
    }
    // Syncing can rebuild or re-home a collider and so reorder the lists, which is why the changed
    // ones are collected before any is touched.
    for (Collider* c : changed_) syncStandalone(*c);
    changed_.clear();
    for (Collider* c : children_) {
        if (hashOf(*c) != c->syncHash_) changed_.push_back(c);
    }
    for (Collider* c : changed_) syncChild(*c);
}

void ColliderRegistry::syncStandalone(Collider& c) {
    // The layer comes first because Bullet takes the filter only when an object is added, and the
    // object must go out and back in to get a new one.
    if (c.layer_ != c.gameObject().layer()) {
        c.layer_ = c.gameObject().layer();
        world_.bullet().dynamics().removeCollisionObject(c.object_.get());
        insertObject(c);
    }
    if (worldPlacement(c.transform()).scale != c.shapeScale_) {
        if (!resizeInPlace(c)) rebuild(c);
    } else if (owningBody(c) != c.body_) {
        detach(c);
        attach(c);
    } else {
        // Wakes what touches the collider while it still stands at its old place, so that bodies
        // resting on it react when it moves away.
        world_.bullet().wakeTouching(*c.object_);
        placeStandalone(c);
        c.syncHash_ = hashOf(c);
    }
}

bool ColliderRegistry::resizeInPlace(Collider& c) {
    // Taking the object out of the world and back would scan every pair and contact of the
    // world and wake all that rest on it; a growing blood pool does that every few frames.
    // Swapping the shape keeps its pairs, which is sound while the collision algorithms that
    // Bullet picked for them stay the right ones: same convex shape type, same owner.
    WorldPlacement placement = worldPlacement(c.transform());
    std::unique_ptr<btCollisionShape> shape = c.makeShape(c.validScale(placement.scale));
    const btCollisionShape& old = *c.shape_;
    // Until this check passes the collider is untouched; on false the new shape is simply dropped
    // and the caller does a full rebuild.
    if (!old.isConvex() || shape->getShapeType() != old.getShapeType() ||
        owningBody(c) != c.body_) {
        return false;
    }
    btVector3 oldMin, oldMax;
    c.object_->getCollisionShape()->getAabb(c.object_->getWorldTransform(), oldMin, oldMax);
    shape->setUserPointer(&c);
    ++c.bulletVersion_;
    // The object must point to the new shape before the next assignment frees the old one.
    c.object_->setCollisionShape(shape.get());
    c.shape_ = std::move(shape);
    c.shapeScale_ = placement.scale;
    placeStandalone(c);
    world_.bullet().wakeWhereBoundsChanged(*c.object_, oldMin, oldMax);
    c.syncHash_ = hashOf(c);
    return true;
}

void ColliderRegistry::syncChild(Collider& c) {
    // A new owner or scale needs a rebuild; otherwise the part is only shifted within the body's
    // shape.
    if (owningBody(c) != c.body_ || worldPlacement(c.transform()).scale != c.shapeScale_) {
        rebuild(c);
        return;
    }
    c.body_->moveColliderPart(c);
    c.syncHash_ = hashOf(c);
}

void ColliderRegistry::moved(Collider& c) {
    if (c.slot_ != kStandalone) return;
    placeStandalone(c);
    // Refreshing the hash keeps the next beforeStep from treating this move as a change made from
    // outside.
    c.syncHash_ = hashOf(c);
}

void ColliderRegistry::refilter() {
    // Walking the list directly works here because neither call changes standalone_.
    for (Collider* c : standalone_) {
        world_.bullet().dynamics().removeCollisionObject(c->object_.get());
        insertObject(*c);
    }
}

void ColliderRegistry::listAdd(std::vector<Collider*>& list, Collider& c, int slot) {
    c.listIndex_ = static_cast<int>(list.size());
    c.slot_ = slot;
    list.push_back(&c);
}

void ColliderRegistry::listRemove(std::vector<Collider*>& list, Collider& c) {
    // Fills the gap with the last entry instead of shifting the rest: removing index 1 from A, B,
    // C, D leaves A, D, C. The order of entries is therefore not kept. Resetting the removed
    // collider's index comes last, as it may itself be the last entry.
    Collider* last = list.back();
    list[c.listIndex_] = last;
    last->listIndex_ = c.listIndex_;
    list.pop_back();
    c.listIndex_ = -1;
    c.slot_ = kNone;
}

}  // namespace ragbox
