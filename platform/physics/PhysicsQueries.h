#pragma once
// Ray casts, sphere casts and sphere overlaps against a PhysicsWorld, plus the convex sweeps
// the character controller moves by. Queries see colliders where the last physics step (or
// their registration) put them.
#include <limits>
#include <optional>
#include <vector>

#include "platform/math/Types.h"
#include "platform/physics/Pose.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

class btCollisionObject;
class btConvexShape;

namespace ragbox {

class Collider;
class PhysicsWorld;

/// What a query may report.
struct QueryFilter {
    /// Layers whose colliders count.
    LayerMask layers = kDefaultRaycastLayers;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore;
    /// A collision object to skip (the sweeping controller's own capsule).
    const btCollisionObject* ignore = nullptr;
};

class PhysicsQueries {
public:
    /// Rays longer than this are cut to it, which keeps hit points precise to a millimetre.
    static constexpr float kMaxRayLength = 5000.0f;

    explicit PhysicsQueries(PhysicsWorld& world) : world_(world) {}

    /// The closest hit along the ray within `maxDistance`, including surfaces it starts just
    /// above; rays starting inside a collider (deeper than a millimetre) do not hit it.
    std::optional<RaycastHit> raycast(const Vector3& origin, const Vector3& direction,
                                      float maxDistance, const QueryFilter& filter) const;
    /// The collider of a hit raycast() would see, not always the nearest (the first found), or
    /// null when it would hit nothing.
    Collider* raycastFirstFound(const Vector3& origin, const Vector3& direction, float maxDistance,
                                const QueryFilter& filter) const;
    /// Whether raycast() would hit anything, found without looking for the closest hit.
    bool raycastAny(const Vector3& origin, const Vector3& direction, float maxDistance,
                    const QueryFilter& filter) const;
    /// Every hit along the ray, nearest first, skipping colliders it starts inside.
    std::vector<RaycastHit> raycastAll(const Vector3& origin, const Vector3& direction,
                                       float maxDistance, const QueryFilter& filter) const;
    /// The first collider a sphere moving from `origin` along `direction` touches; colliders
    /// the sphere already overlaps at its start (deeper than a millimetre) are not reported.
    std::optional<RaycastHit> sphereCast(const Vector3& origin, float radius,
                                         const Vector3& direction, float maxDistance,
                                         const QueryFilter& filter) const;
    /// Every collider overlapping the sphere, once each (every part of a compound body).
    std::vector<Collider*> overlapSphere(const Vector3& center, float radius,
                                         const QueryFilter& filter) const;
    /// The first hit of `shape` moved from `from` to `to`, skipping colliders it overlaps at
    /// `from` and surfaces it moves away from.
    std::optional<RaycastHit> sweep(const btConvexShape& shape, const Pose& from, const Vector3& to,
                                    const QueryFilter& filter) const;
    /// Colliders `shape` overlaps at `pose`, with the deepest penetration normal for each.
    struct Overlap {
        Collider* collider;
        Vector3 normal;  // pushes the shape out of the collider
        float depth;     // positive when penetrating
    };
    std::vector<Overlap> overlaps(const btConvexShape& shape, const Pose& pose,
                                  const QueryFilter& filter) const;

    /// What a ray from `origin` skips (colliders the point is inside of by more than the
    /// start tolerance) and what it tests closely (the other colliders within kNearOrigin,
    /// which Bullet's default ray test can miss).
    struct OriginContacts {
        std::vector<Collider*> inside;
        std::vector<Collider*> near;
    };
    static constexpr float kNearOrigin = 0.02f;
    OriginContacts originContacts(const Vector3& origin, const QueryFilter& filter) const;

private:
    /// Colliders `shape` at `pose` is inside of by more than the start tolerance.
    std::vector<Collider*> startedInside(const btConvexShape& shape, const Pose& pose,
                                         const QueryFilter& filter) const;

    PhysicsWorld& world_;
};

}  // namespace ragbox
