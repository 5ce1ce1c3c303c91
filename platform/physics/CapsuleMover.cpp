#include "platform/physics/CapsuleMover.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/math/VectorMath.h"
#include "platform/physics/Collider.h"

namespace ragbox {
namespace {

// Slides per pass before the rest of a move is dropped (a corner needs two).
constexpr int kSlideIterations = 4;
constexpr int kRecoverIterations = 4;
// Penetrations shallower than this are left alone.
constexpr float kRecoverTolerance = 1e-4f;
constexpr float kTinyMotion = 1e-6f;
// How far beyond and above a slanted touch the surface under it is looked for.
constexpr float kLedgeProbe = 0.03f;

/// How far the lowest point of `capsule` lies below its centre.
float feetDepth(const btConvexShape& capsule) {
    btVector3 lo, hi;
    capsule.getAabb(btTransform::getIdentity(), lo, hi);
    return -lo.y();
}

}  // namespace

CapsuleMover::CapsuleMover(const PhysicsQueries& queries, const btConvexShape& capsule,
                           QueryFilter filter, CapsuleMoveSettings settings)
    : queries_(queries),
      capsule_(capsule),
      filter_(filter),
      settings_(settings),
      minWalkableY_(std::cos(glm::radians(std::clamp(settings.slopeLimitDegrees, 0.0f, 90.0f)))),
      feetDepth_(feetDepth(capsule)) {
    settings_.skin = std::max(settings_.skin, 1e-3f);
    settings_.stepOffset = std::max(settings_.stepOffset, 0.0f);
}

CapsuleMover::Result CapsuleMover::move(const Vector3& start, const Vector3& motion,
                                        bool wasGrounded) const {
    bool walking = glm::length(Vector3(motion.x, 0, motion.z)) > kTinyMotion;
    float lift = wasGrounded && walking ? settings_.stepOffset : 0.0f;
    Result result = attempt(start, motion, lift);
    // Stepping up must not carry the capsule up a slope too steep to walk: try again flat.
    if (lift > 0 && !result.landedOnWalkable && result.position.y > start.y + kRecoverTolerance) {
        result = attempt(start, motion, 0);
    }
    return result;
}

CapsuleMover::Result CapsuleMover::attempt(const Vector3& start, const Vector3& motion,
                                           float lift) const {
    Result result;
    Vector3 position = recover(start);
    float up = std::max(motion.y, 0.0f);
    float down = std::max(-motion.y, 0.0f);
    float lifted = 0;
    // Ground higher than this is out of the capsule's reach: it can only press against its edge.
    float ledgeReach = position.y - feetDepth_ + up + settings_.stepOffset + settings_.skin;
    if (up + lift > 0) lifted = std::max(rise(position, up + lift, up > 0, result) - up, 0.0f);
    slide(position, Vector3(motion.x, 0, motion.z), result);
    if (down + lifted > 0) settle(position, down + lifted, ledgeReach, result);
    result.position = position;
    return result;
}

Vector3 CapsuleMover::recover(Vector3 position) const {
    for (int i = 0; i < kRecoverIterations; ++i) {
        Vector3 push(0);
        for (const auto& overlap :
             queries_.overlaps(capsule_, Pose{position, kIdentityRotation}, filter_)) {
            if (overlap.depth > kRecoverTolerance) push += overlap.normal * overlap.depth;
        }
        if (push == Vector3(0)) break;
        position += push;
    }
    return position;
}

float CapsuleMover::rise(Vector3& position, float distance, bool report, Result& result) const {
    float startY = position.y;
    if (advance(position, Vector3(0, distance, 0), report ? &result : nullptr) && report) {
        result.flags |= CollisionFlags::Above;
    }
    return position.y - startY;
}

void CapsuleMover::slide(Vector3& position, const Vector3& motion, Result& result) const {
    Vector3 remaining = motion;
    for (int i = 0; i < kSlideIterations && glm::length(remaining) > kTinyMotion; ++i) {
        Vector3 before = position;
        auto hit = advance(position, remaining, &result);
        if (!hit) return;
        result.flags |= CollisionFlags::Sides;
        Vector3 normal = hit->normal;
        if (!walkable(normal)) {
            // A wall or a slope too steep to walk: slide along it without climbing.
            normal.y = 0;
            if (glm::length(normal) < 1e-4f) return;
            normal = glm::normalize(normal);
        }
        remaining = slideAlong(remaining, before, position, normal);
    }
}

void CapsuleMover::settle(Vector3& position, float distance, float ledgeReach,
                          Result& result) const {
    Vector3 remaining(0, -distance, 0);
    for (int i = 0; i < kSlideIterations && glm::length(remaining) > kTinyMotion; ++i) {
        Vector3 before = position;
        auto hit = advance(position, remaining, &result);
        if (!hit) return;
        result.flags |= hit->normal.y > 1e-3f ? CollisionFlags::Below : CollisionFlags::Sides;
        if (walkable(hit->normal) || onLedge(*hit, position, ledgeReach)) {
            result.landedOnWalkable = true;
            return;
        }
        remaining = slideAlong(remaining, before, position, hit->normal);
    }
}

std::optional<RaycastHit> CapsuleMover::advance(Vector3& position, const Vector3& motion,
                                                Result* result) const {
    float length = glm::length(motion);
    if (length < kTinyMotion) return std::nullopt;
    Vector3 direction = motion / length;
    // Sweeping a skin further makes surfaces within the skin count as touched, so a capsule
    // resting a skin above the floor still stands on it.
    Vector3 reach = position + direction * (length + settings_.skin);
    auto hit = queries_.sweep(capsule_, Pose{position, kIdentityRotation}, reach, filter_);
    if (!hit) {
        position += motion;
        return std::nullopt;
    }
    position += direction * std::clamp(hit->distance - settings_.skin, 0.0f, length);
    if (result) {
        result->touches.push_back(
            {hit->collider.get(), hit->point, hit->normal, direction, length});
    }
    return hit;
}

Vector3 CapsuleMover::slideAlong(const Vector3& remaining, const Vector3& before,
                                 const Vector3& after, const Vector3& normal) {
    Vector3 left = remaining - (after - before);
    return left - normal * glm::dot(left, normal);
}

bool CapsuleMover::walkable(const Vector3& normal) const {
    return normal.y >= minWalkableY_;
}

bool CapsuleMover::onLedge(const RaycastHit& hit, const Vector3& center, float reach) const {
    // A capsule resting on the edge of a step touches it at a slant; what counts is the
    // surface just beyond the touch point.
    Vector3 outward = vec::normalized(Vector3(hit.point.x - center.x, 0, hit.point.z - center.z));
    Vector3 probe = hit.point + outward * kLedgeProbe + Vector3(0, kLedgeProbe, 0);
    auto below = queries_.raycast(probe, -axis::up, 3 * kLedgeProbe, filter_);
    return below && walkable(below->normal) && below->point.y <= reach;
}

}  // namespace ragbox
