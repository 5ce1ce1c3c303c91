#pragma once
// Turns Bullet's contact manifolds into per-collider-pair events. Bullet reports when a
// manifold gets its first point and when it loses its last (also when an object leaving the
// world takes its manifolds along); the tracker counts manifolds per pair of colliders, so a
// pair begins (or enters a trigger) when its first manifold starts and ends (or exits) when
// its last one goes. Touching trigger pairs report stay after every step. Nothing is scanned
// per step, so resting and sleeping bodies cost nothing here. Events are queued and
// delivered after the step, never from inside Bullet.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collision.h"

class btCollisionObject;
class btPersistentManifold;

namespace ragbox {

class Collider;
class PhysicsWorld;

class ContactTracker {
public:
    ContactTracker();
    ~ContactTracker();
    ContactTracker(const ContactTracker&) = delete;
    ContactTracker& operator=(const ContactTracker&) = delete;

    /// Queues stay for every trigger pair that overlaps after a step.
    void afterStep();
    /// Delivers the queued events to the components of the colliders' and bodies' objects.
    void dispatch();

private:
    struct PairKey {
        ObjectId a, b;
        friend bool operator==(const PairKey&, const PairKey&) = default;
    };
    struct PairHash {
        size_t operator()(const PairKey& k) const;
    };
    struct Touch {
        PairKey key;
        bool aIsBody0;
        bool trigger;
    };
    enum class Kind { ContactBegan, ContactEnded, TriggerEntered, TriggerStay, TriggerExited };
    struct Pending {
        Kind kind;
        Ref<Collider> self;
        Ref<Collider> other;
        Collision collision;
    };

    static void manifoldStarted(btPersistentManifold* const& manifold);
    static void manifoldEnded(btPersistentManifold* const& manifold);
    /// The world one of our collision objects is in (a body's or a standalone collider's).
    static PhysicsWorld* worldOf(const btCollisionObject* object);
    void started(const btPersistentManifold& manifold, Collider& a, Collider& b);
    bool ended(const btPersistentManifold& manifold);
    void queueBoth(Kind kind, const Touch& touch, const btPersistentManifold* manifold);
    void queueSide(Kind kind, Collider& self, Collider& other, bool selfIsBody0,
                   const btPersistentManifold* manifold);
    void deliver(const Pending& event);
    void deliverTo(GameObject& object, const Pending& event);

    std::unordered_map<const btPersistentManifold*, Touch> manifolds_;
    std::unordered_map<PairKey, int, PairHash> manifoldsPerPair_;
    std::vector<Touch> triggers_;
    std::vector<Pending> pending_;
    std::vector<Pending> running_;
};

}  // namespace ragbox
