#pragma once
// The physics queries and world settings behaviours call, on the engine they run in:
//
//   RaycastHit hit;
//   if (Physics::raycast(engine(), origin, forward, hit, 100, mask)) { ... hit.collider ... }
//
// Without a physics module every query finds nothing and logs why.
#include <limits>
#include <vector>

#include "platform/math/Types.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

namespace ragbox {

class Collider;
class Engine;

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// Closest hit along a ray; by default unlimited in length, every layer but the
    /// ignore-raycast layer, trigger volumes ignored.
    static bool raycast(Engine& engine, const Vector3& origin, const Vector3& direction,
                        RaycastHit& hit, float maxDistance = kInfinity,
                        LayerMask layers = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Whether the ray hits anything.
    static bool raycast(Engine& engine, const Vector3& origin, const Vector3& direction,
                        float maxDistance = kInfinity, LayerMask layers = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Every hit along a ray, nearest first.
    static std::vector<RaycastHit> raycastAll(
        Engine& engine, const Vector3& origin, const Vector3& direction,
        float maxDistance = kInfinity, LayerMask layers = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// First collider a moving sphere touches (not those it overlaps at its start).
    static bool sphereCast(Engine& engine, const Vector3& origin, float radius,
                           const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                           LayerMask layers = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Every collider overlapping a sphere; by default all layers.
    static std::vector<Collider*> overlapSphere(
        Engine& engine, const Vector3& center, float radius, LayerMask layers = LayerMask{},
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

    static Vector3 gravity(Engine& engine);
    static void setGravity(Engine& engine, const Vector3& gravity);
    /// Makes layers `a` and `b` pass through each other (or collide again).
    static void ignoreLayerCollision(Engine& engine, int a, int b, bool ignore = true);
    static bool getIgnoreLayerCollision(Engine& engine, int a, int b);
};

}  // namespace ragbox
