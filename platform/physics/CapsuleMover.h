#pragma once
// The collide-and-slide motion of a character controller's capsule, done with Bullet sweeps:
// an up pass (the requested rise plus the step offset when walking on ground), a side pass
// that slides along what it meets, and a down pass that settles onto ground. Surfaces steeper
// than the slope limit act as walls: the capsule neither walks nor steps up them.
#include <vector>

#include "platform/math/Types.h"
#include "platform/physics/CollisionFlags.h"
#include "platform/physics/PhysicsQueries.h"

class btConvexShape;

namespace ragbox {

class Collider;

struct CapsuleMoveSettings {
    float skin = 0.08f;
    float slopeLimitDegrees = 45;
    float stepOffset = 0.3f;
};

class CapsuleMover {
public:
    struct Touch {
        Collider* collider;
        Vector3 point;
        Vector3 normal;
        Vector3 direction;
        float length;
    };
    struct Result {
        Vector3 position;
        CollisionFlags flags = CollisionFlags::None;
        std::vector<Touch> touches;
        /// The down pass ended on ground no steeper than the slope limit.
        bool landedOnWalkable = false;
    };

    CapsuleMover(const PhysicsQueries& queries, const btConvexShape& capsule, QueryFilter filter,
                 CapsuleMoveSettings settings);

    /// Moves a capsule centred at `start` by `motion`.
    Result move(const Vector3& start, const Vector3& motion, bool wasGrounded) const;

private:
    Result attempt(const Vector3& start, const Vector3& motion, float lift) const;
    Vector3 recover(Vector3 position) const;
    float rise(Vector3& position, float distance, bool report, Result& result) const;
    void slide(Vector3& position, const Vector3& motion, Result& result) const;
    void settle(Vector3& position, float distance, float ledgeReach, Result& result) const;
    /// Moves towards `position + motion` up to the first hit, which it returns (and records
    /// as a touch when `result` is given).
    std::optional<RaycastHit> advance(Vector3& position, const Vector3& motion,
                                      Result* result) const;
    /// What is left of `remaining` after moving from `before` to `after`, slid along `normal`.
    static Vector3 slideAlong(const Vector3& remaining, const Vector3& before, const Vector3& after,
                              const Vector3& normal);
    bool walkable(const Vector3& normal) const;
    /// Whether a slanted touch at the capsule's bottom is the edge of walkable ground no
    /// higher than `reach`.
    bool onLedge(const RaycastHit& hit, const Vector3& center, float reach) const;

    const PhysicsQueries& queries_;
    const btConvexShape& capsule_;
    QueryFilter filter_;
    CapsuleMoveSettings settings_;
    float minWalkableY_;
    float feetDepth_;
};

}  // namespace ragbox
