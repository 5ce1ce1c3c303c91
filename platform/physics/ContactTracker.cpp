/*
 * Bullet's start and end hooks are turned into queued events for pairs of colliders. Each hook
 * finds the world through the manifold's bodies and passes the manifold to that world's tracker,
 * which counts manifolds per pair and queues one event for each side when the count leaves or
 * returns to zero. dispatch later runs the component callbacks. Touches keep object ids and queued
 * events keep Refs, because colliders can disappear between contact, queueing and delivery.
 */
#include "platform/physics/ContactTracker.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <exception>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderLookup.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {
namespace {

// Bullet's contact callbacks are process-wide; they are installed while some tracker exists
// (raw Bullet users in the same process then see none of them), and each call finds its
// tracker through the world of the manifold's bodies, so worlds never see each other's
// contacts. Only the number of trackers is shared, to know when to take the hooks down.
int liveTrackers = 0;

// The cast is unchecked: pass only ids taken from Collider::id(), as started does when it fills a
// touch's key.
Collider* lookupCollider(ObjectId id) {
    return static_cast<Collider*>(ObjectTable::instance().lookup(id));
}

// Gives a pair one fixed order, so that (a, b) and (b, a) share a key. The generation separates
// ids with the same index.
bool idLess(const ObjectId& a, const ObjectId& b) {
    return std::tie(a.index, a.generation) < std::tie(b.index, b.generation);
}

}  // namespace

// The user pointer must hold a Rigidbody for a Bullet rigid body and a Collider for other objects,
// since the casts cannot check it.
PhysicsWorld* ContactTracker::worldOf(const btCollisionObject* object) {
    if (!object || !object->getUserPointer()) return nullptr;
    if (btRigidBody::upcast(object))
        return static_cast<Rigidbody*>(object->getUserPointer())->world_;
    return static_cast<Collider*>(object->getUserPointer())->world_;
}

size_t ContactTracker::PairHash::operator()(const PairKey& k) const {
    std::hash<ObjectId> h;
    // Multiplying one side first makes the hash depend on order and stops simple cancelling: with
    // a plain xor, hashes 1 and 2 would collide with 5 and 6, both giving 3.
    return h(k.a) * 0x9E3779B97F4A7C15ull ^ h(k.b);
}

ContactTracker::ContactTracker() {
    ++liveTrackers;
    gContactStartedCallback = &ContactTracker::manifoldStarted;
    gContactEndedCallback = &ContactTracker::manifoldEnded;
}

ContactTracker::~ContactTracker() {
    // With two trackers alive, destroying one leaves the count at 1 and the hooks in place for the
    // other.
    if (--liveTrackers > 0) return;
    gContactStartedCallback = nullptr;
    gContactEndedCallback = nullptr;
}

void ContactTracker::manifoldStarted(btPersistentManifold* const& manifold) {
    const btManifoldPoint& point = manifold->getContactPoint(0);
    Collider* a = colliderOf(manifold->getBody0(), point.m_index0);
    Collider* b = colliderOf(manifold->getBody1(), point.m_index1);
    // Manifolds ignored here get no entry in manifolds_, so their end is ignored as well.
    if (!a || !b || a == b || !a->world_ || a->world_ != b->world_) return;
    a->world_->contacts().started(*manifold, *a, *b);
}

void ContactTracker::manifoldEnded(btPersistentManifold* const& manifold) {
    // Bullet reports the end while both objects are still in the world: the last point
    // expiring in a step, or an object being removed (its owner's world is cleared after).
    if (PhysicsWorld* world = worldOf(manifold->getBody0())) world->contacts().ended(*manifold);
}

void ContactTracker::started(const btPersistentManifold& manifold, Collider& a, Collider& b) {
    Touch touch{{a.id(), b.id()}, true, a.isTrigger() || b.isTrigger()};
    // With indices 7 and 3 the key becomes (3, 7) and aIsBody0 turns false, because a now names
    // the collider on body 1.
    if (idLess(touch.key.b, touch.key.a)) {
        std::swap(touch.key.a, touch.key.b);
        touch.aIsBody0 = false;
    }
    manifolds_[&manifold] = touch;
    // The old count decides: the pair's first manifold sees 0 and continues, a second sees 1 and
    // queues nothing.
    if (manifoldsPerPair_[touch.key]++ > 0) return;
    queueBoth(touch.trigger ? Kind::TriggerEntered : Kind::ContactBegan, touch, &manifold);
    if (touch.trigger) triggers_.push_back(touch);
}

bool ContactTracker::ended(const btPersistentManifold& manifold) {
    auto found = manifolds_.find(&manifold);
    if (found == manifolds_.end()) return false;
    // Copied before the erase, which would leave a reference dangling. The trigger flag is the one
    // recorded at the start.
    Touch touch = found->second;
    manifolds_.erase(found);
    // Found without a check, because started fills both maps together.
    auto count = manifoldsPerPair_.find(touch.key);
    if (--count->second > 0) return true;
    manifoldsPerPair_.erase(count);
    // No manifold is passed, so end and exit events carry no contact points.
    queueBoth(touch.trigger ? Kind::TriggerExited : Kind::ContactEnded, touch, nullptr);
    if (touch.trigger) {
        std::erase_if(triggers_, [&](const Touch& t) { return t.key == touch.key; });
    }
    return true;
}

void ContactTracker::afterStep() {
    // A pair that entered during the step already has its enter event in the queue, so its stay
    // comes after it.
    for (const Touch& touch : triggers_) queueBoth(Kind::TriggerStay, touch, nullptr);
}

void ContactTracker::queueBoth(Kind kind, const Touch& touch,
                               const btPersistentManifold* manifold) {
    Collider* a = lookupCollider(touch.key.a);
    Collider* b = lookupCollider(touch.key.b);
    // If either collider is gone, neither side gets the event.
    if (!a || !b) return;
    queueSide(kind, *a, *b, touch.aIsBody0, manifold);
    queueSide(kind, *b, *a, !touch.aIsBody0, manifold);
}

void ContactTracker::queueSide(Kind kind, Collider& self, Collider& other, bool selfIsBody0,
                               const btPersistentManifold* manifold) {
    Pending event{kind, self, other, Collision{}};
    if (kind == Kind::ContactBegan || kind == Kind::ContactEnded) {
        // Called from Bullet's narrow phase, before the solver: the velocities of impact.
        Collision& c = event.collision;
        c.collider = other;
        c.rigidbody = other.attachedRigidbody();
        c.gameObject = other.gameObject();
        // Each side sees the opposite vector: a receiver falling at (0, -5, 0) onto a resting body
        // gets (0, 5, 0).
        c.relativeVelocity = other.motionVelocity() - self.motionVelocity();
    }
    for (int i = 0; manifold && i < manifold->getNumContacts(); ++i) {
        const btManifoldPoint& p = manifold->getContactPoint(i);
        Vector3 normal = bt::fromBt(p.m_normalWorldOnB);
        // Bullet's normal points from body 1 to body 0. It already runs from other to self when
        // self is body 0 and is flipped otherwise; the point is taken on the other collider's
        // surface.
        event.collision.addContact(ContactPoint{
            bt::fromBt(selfIsBody0 ? p.getPositionWorldOnB() : p.getPositionWorldOnA()),
            selfIsBody0 ? normal : -normal, p.getDistance()});
    }
    pending_.push_back(std::move(event));
}

void ContactTracker::dispatch() {
    // Swapping first means events queued by a callback land in pending_ for the next dispatch and
    // cannot reallocate the list being walked.
    running_.swap(pending_);
    for (const Pending& event : running_) deliver(event);
    running_.clear();
}

void ContactTracker::deliver(const Pending& event) {
    Collider* self = event.self.get();
    if (!self || !event.other.get()) return;
    GameObject& own = self->gameObject();
    deliverTo(own, event);
    // Resolved again because the callbacks just run may have destroyed the collider. The body's
    // object is told only when it differs from the collider's, so no component hears the event
    // twice.
    self = event.self.get();
    Rigidbody* body = self ? self->attachedRigidbody() : nullptr;
    if (body && &body->gameObject() != &own) deliverTo(body->gameObject(), event);
}

void ContactTracker::deliverTo(GameObject& object, const Pending& event) {
    if (!object.activeInHierarchy() || object.transform().destroyRequested()) return;
    const auto& components = object.components();
    // Walks by index, since a callback may add components and invalidate iterators.
    for (size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        // Looked up for each component: an earlier callback may have destroyed the other collider
        // or deactivated this object, and then the rest are skipped.
        Collider* other = event.other.get();
        if (!other || !object.activeInHierarchy()) return;
        if (!c.enabled() || c.destroyRequested()) continue;
        try {
            switch (event.kind) {
                case Kind::ContactBegan:
                    c.onContactBegan(event.collision);
                    break;
                case Kind::ContactEnded:
                    c.onContactEnded(event.collision);
                    break;
                case Kind::TriggerEntered:
                    c.onTriggerEntered(*other);
                    break;
                case Kind::TriggerStay:
                    c.onTriggerStay(*other);
                    break;
                case Kind::TriggerExited:
                    c.onTriggerExited(*other);
                    break;
            }
        } catch (const std::exception& e) {
            // Logged here so that the remaining components still get the event.
            c.log().error(c.type().name() + " on '" + object.path() + "': " + e.what());
        }
    }
}

}  // namespace ragbox
