#include "platform/physics/PhysicsQueries.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/math/VectorMath.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderLookup.h"
#include "platform/physics/MotionKind.h"
#include "platform/physics/PhysicsWorld.h"

namespace ragbox {
namespace {

// A ray or sweep that starts this deep inside a collider ignores it (it cannot leave it by
// sweeping); shallower touches still block.
constexpr float kStartOverlap = 1e-3f;

bool acceptsObject(const btBroadphaseProxy* proxy, const QueryFilter& filter) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object == filter.ignore) return false;
    if (filter.triggers == QueryTriggerInteraction::Ignore && isTriggerObject(*object))
        return false;
    // A body's parts may sit on other layers than the body; each part is checked on its hit.
    if (btRigidBody::upcast(object)) return true;
    const auto* collider = static_cast<const Collider*>(object->getUserPointer());
    return collider && filter.layers.contains(collider->gameObject().layer());
}

bool acceptsCollider(const Collider* c, const QueryFilter& filter) {
    return c && filter.layers.contains(c->gameObject().layer());
}

// For a compound shape Bullet puts the index of the child into `m_triangleIndex`; for a triangle
// mesh the same field holds a triangle number. A plain convex shape comes without info and gives
// -1. colliderOf gets this value to find the collider.
int childIndexOf(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

// Bullet reports some normals in the object's own space. Only the rotation is applied to them,
// since a direction must not be shifted by the object's position.
btVector3 worldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorld) {
    return inWorld ? normal : object->getWorldTransform().getBasis() * normal;
}

// `fraction` runs from 0 at the start of the ray to 1 at its end, so records of two passes over
// the same ray can be compared directly.
struct RayHitRecord {
    float fraction;
    Collider* collider;
    btVector3 normal;
};

bool contains(const std::vector<Collider*>& list, const Collider* c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

/// Which hits a ray query wants: the closest, every one, or whether there is any.
enum class RayHits { Closest, All, Any };

/// Collects ray hits (the closest one, all of them, or the first found) on the colliders
/// `only` names (every one when null), skipping `excluded` ones.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(const QueryFilter& filter, const std::vector<Collider*>& excluded,
                 const std::vector<Collider*>* only, RayHits wanted)
        : filter_(filter),
          excluded_(excluded),
          only_(only),
          all_(wanted == RayHits::All),
          any_(wanted == RayHits::Any) {
        if (only) m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    std::vector<RayHitRecord> hits;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return acceptsObject(proxy, filter_);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        Collider* c = colliderOf(r.m_collisionObject, childIndexOf(r.m_localShapeInfo));
        if (!acceptsCollider(c, filter_)) return m_closestHitFraction;
        if (!all_ && r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        if (contains(excluded_, c) || (only_ && !contains(*only_, c))) return m_closestHitFraction;
        RayHitRecord record{r.m_hitFraction, c,
                            worldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorld)};
        if (!all_) hits.clear();
        hits.push_back(record);
        m_collisionObject = r.m_collisionObject;
        if (all_) return m_closestHitFraction;
        // When any hit will do, a closest fraction of zero ends Bullet's walk of the ray.
        m_closestHitFraction = any_ ? 0 : r.m_hitFraction;
        return m_closestHitFraction;
    }

private:
    const QueryFilter& filter_;
    const std::vector<Collider*>& excluded_;
    const std::vector<Collider*>* only_;
    bool all_;
    bool any_;
};

/// The hits of the ray from `from` to `to`, nearest first: only the nearest for Closest, and
/// for Any one hit (not always the nearest) or none.
std::vector<RayHitRecord> collectRayHits(btCollisionWorld& world, const Vector3& from,
                                         const Vector3& to, const QueryFilter& filter,
                                         const std::vector<Collider*>& inside,
                                         const std::vector<Collider*>& near, RayHits wanted) {
    const bool all = wanted == RayHits::All;
    std::vector<Collider*> farExcluded = inside;
    farExcluded.insert(farExcluded.end(), near.begin(), near.end());
    RayCollector far(filter, farExcluded, nullptr, wanted);
    world.rayTest(bt::toBt(from), bt::toBt(to), far);
    std::vector<RayHitRecord> hits = std::move(far.hits);
    if (!near.empty() && !(wanted == RayHits::Any && !hits.empty())) {
        RayCollector close(filter, inside, &near, wanted);
        world.rayTest(bt::toBt(from), bt::toBt(to), close);
        hits.insert(hits.end(), close.hits.begin(), close.hits.end());
    }
    std::sort(hits.begin(), hits.end(),
              [](const RayHitRecord& a, const RayHitRecord& b) { return a.fraction < b.fraction; });
    if (!all && hits.size() > 1) hits.resize(1);
    return hits;
}

/// The closest sweep hit that moves into a surface, skipping `excluded` colliders.
class SweepCollector : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCollector(const QueryFilter& filter, const std::vector<Collider*>& excluded,
                   const btVector3& motion)
        : filter_(filter), excluded_(excluded), motion_(motion) {}
    // Stays null when nothing blocks the sweep; `normal` and `point` are set only together with
    // it.
    Collider* collider = nullptr;
    btVector3 normal, point;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return acceptsObject(proxy, filter_);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        Collider* c = colliderOf(r.m_hitCollisionObject, childIndexOf(r.m_localShapeInfo));
        if (!acceptsCollider(c, filter_) || r.m_hitFraction >= m_closestHitFraction) {
            return m_closestHitFraction;
        }
        if (std::find(excluded_.begin(), excluded_.end(), c) != excluded_.end())
            return m_closestHitFraction;
        btVector3 n = worldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorld);
        if (n.dot(motion_) >= 0) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        collider = c;
        normal = n;
        point = r.m_hitPointLocal;
        return r.m_hitFraction;
    }

private:
    const QueryFilter& filter_;
    const std::vector<Collider*>& excluded_;
    btVector3 motion_;
};

/// Gathers the colliders a probe object touches, with the deepest push-out normal of each.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const QueryFilter& filter, const btCollisionObject& probe)
        : filter_(filter), probe_(probe) {}
    std::vector<PhysicsQueries::Overlap> found;
    /// The collision objects that the found colliders belong to, once each.
    std::vector<const btCollisionObject*> objects;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != &probe_ && acceptsObject(proxy, filter_);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                             int indexA, const btCollisionObjectWrapper* b, int,
                             int indexB) override {
        bool probeIsA = a->getCollisionObject() == &probe_;
        const btCollisionObject* object =
            probeIsA ? b->getCollisionObject() : a->getCollisionObject();
        Collider* c = colliderOf(object, probeIsA ? indexB : indexA);
        // Bullet also reports pairs a collision margin apart; only touching ones overlap.
        if (!acceptsCollider(c, filter_) || point.getDistance() > 0) return 0;
        if (std::find(objects.begin(), objects.end(), object) == objects.end())
            objects.push_back(object);
        Vector3 normal = bt::fromBt(probeIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
        record(c, normal, -point.getDistance());
        return 0;
    }

private:
    // Keeps one entry per collider, since a contact test can report several points for the same
    // pair. Depths 0.01, 0.04 and 0.02 leave the entry of 0.04 with its normal.
    void record(Collider* c, const Vector3& normal, float depth) {
        for (auto& o : found) {
            if (o.collider != c) continue;
            if (depth > o.depth) o = {c, normal, depth};
            return;
        }
        found.push_back({c, normal, depth});
    }
    const QueryFilter& filter_;
    const btCollisionObject& probe_;
};

RaycastHit makeHit(Collider* c, const Vector3& point, const btVector3& normal, float distance) {
    RaycastHit hit;
    hit.collider = c;
    hit.point = point;
    hit.normal = vec::normalized(bt::fromBt(normal));
    hit.distance = distance;
    return hit;
}

bool validRay(PhysicsWorld& world, const Vector3& origin, const Vector3& direction,
              float maxDistance) {
    if (!vec::isFinite(origin) || !vec::isFinite(direction) || std::isnan(maxDistance)) {
        world.log().error("physics query refused: a non-finite origin, direction or distance");
        return false;
    }
    return maxDistance > 0 && glm::length(direction) > 1e-12f;
}

}  // namespace

std::vector<Collider*> PhysicsQueries::startedInside(const btConvexShape& shape, const Pose& pose,
                                                     const QueryFilter& filter) const {
    std::vector<Collider*> inside;
    for (const Overlap& o : overlaps(shape, pose, filter)) {
        if (o.depth > kStartOverlap) inside.push_back(o.collider);
    }
    return inside;
}

PhysicsQueries::OriginContacts PhysicsQueries::originContacts(const Vector3& origin,
                                                              const QueryFilter& filter) const {
    // Bullet's default ray test against convex shapes stops refining once the ray is within a
    // centimetre of the shape and then reports no hit, so a ray starting that close to a box
    // face missed it. Colliders this near the origin are tested with the GJK cast, which
    // measures the true distance (the default stays for the rest: the GJK cast gives up on
    // grazing hits).
    OriginContacts contacts;
    btSphereShape nearProbe(kNearOrigin);
    btCollisionObject probe;
    probe.setCollisionShape(&nearProbe);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt::toBt(origin)));
    OverlapCollector near(filter, probe);
    btCollisionWorld& world = world_.bullet().dynamics();
    world.contactTest(&probe, near);
    if (near.found.empty()) return contacts;
    // What the origin lies inside of also touches the near probe, so the point probe (the
    // GJK ray cast reports a convex shape's surface as hit at once when the ray starts inside
    // its rounded margin, and all of a sphere or capsule is margin) is tried on those objects
    // only, each with the very test a world-wide contact test would make.
    btSphereShape pointProbe(0);
    probe.setCollisionShape(&pointProbe);
    OverlapCollector inside(filter, probe);
    for (const btCollisionObject* object : near.objects) {
        world.contactPairTest(&probe, const_cast<btCollisionObject*>(object), inside);
    }
    for (const Overlap& o : inside.found) {
        if (o.depth > kStartOverlap) contacts.inside.push_back(o.collider);
    }
    for (const Overlap& o : near.found) {
        if (!contains(contacts.inside, o.collider)) contacts.near.push_back(o.collider);
    }
    return contacts;
}

std::optional<RaycastHit> PhysicsQueries::raycast(const Vector3& origin, const Vector3& direction,
                                                  float maxDistance,
                                                  const QueryFilter& filter) const {
    if (!validRay(world_, origin, direction, maxDistance)) return std::nullopt;
    float length = std::min(maxDistance, kMaxRayLength);
    Vector3 end = origin + glm::normalize(direction) * length;
    OriginContacts start = originContacts(origin, filter);
    auto hits = collectRayHits(world_.bullet().dynamics(), origin, end, filter, start.inside,
                               start.near, RayHits::Closest);
    if (hits.empty()) return std::nullopt;
    const RayHitRecord& best = hits.front();
    Vector3 point = origin + (end - origin) * best.fraction;
    return makeHit(best.collider, point, best.normal, length * best.fraction);
}

Collider* PhysicsQueries::raycastFirstFound(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, const QueryFilter& filter) const {
    if (!validRay(world_, origin, direction, maxDistance)) return nullptr;
    float length = std::min(maxDistance, kMaxRayLength);
    Vector3 end = origin + glm::normalize(direction) * length;
    OriginContacts start = originContacts(origin, filter);
    auto hits = collectRayHits(world_.bullet().dynamics(), origin, end, filter, start.inside,
                               start.near, RayHits::Any);
    return hits.empty() ? nullptr : hits.front().collider;
}

bool PhysicsQueries::raycastAny(const Vector3& origin, const Vector3& direction, float maxDistance,
                                const QueryFilter& filter) const {
    return raycastFirstFound(origin, direction, maxDistance, filter) != nullptr;
}

std::vector<RaycastHit> PhysicsQueries::raycastAll(const Vector3& origin, const Vector3& direction,
                                                   float maxDistance,
                                                   const QueryFilter& filter) const {
    std::vector<RaycastHit> hits;
    if (!validRay(world_, origin, direction, maxDistance)) return hits;
    float length = std::min(maxDistance, kMaxRayLength);
    Vector3 end = origin + glm::normalize(direction) * length;
    OriginContacts start = originContacts(origin, filter);
    auto records = collectRayHits(world_.bullet().dynamics(), origin, end, filter, start.inside,
                                  start.near, RayHits::All);
    for (const RayHitRecord& r : records) {
        hits.push_back(makeHit(r.collider, origin + (end - origin) * r.fraction, r.normal,
                               length * r.fraction));
    }
    return hits;
}

std::optional<RaycastHit> PhysicsQueries::sphereCast(const Vector3& origin, float radius,
                                                     const Vector3& direction, float maxDistance,
                                                     const QueryFilter& filter) const {
    if (!std::isfinite(radius)) {
        world_.log().error("physics query refused: a non-finite sphere radius");
        return std::nullopt;
    }
    if (!validRay(world_, origin, direction, maxDistance)) return std::nullopt;
    if (radius <= 0) return raycast(origin, direction, maxDistance, filter);
    float length = std::min(maxDistance, kMaxRayLength);
    btSphereShape sphere(radius);
    return sweep(sphere, Pose{origin, kIdentityRotation},
                 origin + glm::normalize(direction) * length, filter);
}

std::vector<Collider*> PhysicsQueries::overlapSphere(const Vector3& center, float radius,
                                                     const QueryFilter& filter) const {
    std::vector<Collider*> colliders;
    if (!vec::isFinite(center) || !std::isfinite(radius)) {
        world_.log().error("physics query refused: a non-finite sphere");
        return colliders;
    }
    // Unlike sphereCast, a radius of zero or less finds nothing here, not even a collider around
    // the centre.
    if (radius <= 0) return colliders;
    btSphereShape sphere(radius);
    // overlaps holds one entry per collider, so the result has no duplicates.
    for (const Overlap& o : overlaps(sphere, Pose{center, kIdentityRotation}, filter)) {
        colliders.push_back(o.collider);
    }
    return colliders;
}

std::optional<RaycastHit> PhysicsQueries::sweep(const btConvexShape& shape, const Pose& from,
                                                const Vector3& to,
                                                const QueryFilter& filter) const {
    std::vector<Collider*> excluded = startedInside(shape, from, filter);
    btVector3 motion = bt::toBt(to - from.position);
    if (motion.length2() < 1e-16f) return std::nullopt;
    SweepCollector collector(filter, excluded, motion);
    btTransform start = bt::toBt(from);
    btTransform end(start.getRotation(), bt::toBt(to));
    world_.bullet().dynamics().convexSweepTest(&shape, start, end, collector, 0);
    if (!collector.collider) return std::nullopt;
    float distance = motion.length() * collector.m_closestHitFraction;
    return makeHit(collector.collider, bt::fromBt(collector.point), collector.normal, distance);
}

// Places a temporary object with the given shape at `pose` and collects what it touches. The
// object is not added to the world, and it borrows the shape just for this call; the cast is
// needed because setCollisionShape takes a non-const pointer.
std::vector<PhysicsQueries::Overlap> PhysicsQueries::overlaps(const btConvexShape& shape,
                                                              const Pose& pose,
                                                              const QueryFilter& filter) const {
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
    probe.setWorldTransform(bt::toBt(pose));
    OverlapCollector collector(filter, probe);
    world_.bullet().dynamics().contactTest(&probe, collector);
    // `found` is a member of a local, which a plain return would copy, hence the explicit move.
    return std::move(collector.found);
}

}  // namespace ragbox
