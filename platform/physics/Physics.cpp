/*
 * Static entry points that find the engine's PhysicsWorld and forward to it or to its query
 * object. Most go through worldOf, which logs an error when there is no world; the two getters
 * look the world up directly and answer with a default in silence. Nothing is cached between
 * calls, so each one works on the world the engine has at that moment.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace ragbox {
namespace {

// May return null after logging, so callers must test the result before using it.
PhysicsWorld* worldOf(Engine& engine) {
    PhysicsWorld* world = PhysicsWorld::find(engine);
    if (!world) engine.log().error("physics query without a physics module: nothing is hit");
    return world;
}

}  // namespace

bool Physics::raycast(Engine& engine, const Vector3& origin, const Vector3& direction,
                      RaycastHit& hit, float maxDistance, LayerMask layers,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* world = worldOf(engine);
    if (!world) return false;
    auto found = world->queries().raycast(origin, direction, maxDistance, {layers, triggers});
    // On a miss the caller's hit keeps its old contents; only the return value tells whether it
    // was filled.
    if (found) hit = *found;
    return found.has_value();
}

bool Physics::raycast(Engine& engine, const Vector3& origin, const Vector3& direction,
                      float maxDistance, LayerMask layers, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = worldOf(engine);
    // This overload can stop at the first hit found, near or far, so it does less work than asking
    // for the closest one.
    return world && world->queries().raycastAny(origin, direction, maxDistance, {layers, triggers});
}

std::vector<RaycastHit> Physics::raycastAll(Engine& engine, const Vector3& origin,
                                            const Vector3& direction, float maxDistance,
                                            LayerMask layers, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = worldOf(engine);
    if (!world) return {};
    // Hits are not merged per collider: a ray that crosses two triangles of one mesh can list that
    // mesh twice.
    return world->queries().raycastAll(origin, direction, maxDistance, {layers, triggers});
}

bool Physics::sphereCast(Engine& engine, const Vector3& origin, float radius,
                         const Vector3& direction, RaycastHit& hit, float maxDistance,
                         LayerMask layers, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = worldOf(engine);
    if (!world) return false;
    // A radius of zero or less is handled as a plain ray by the query object.
    auto found =
        world->queries().sphereCast(origin, radius, direction, maxDistance, {layers, triggers});
    if (found) hit = *found;
    return found.has_value();
}

std::vector<Collider*> Physics::overlapSphere(Engine& engine, const Vector3& center, float radius,
                                              LayerMask layers, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = worldOf(engine);
    if (!world) return {};
    // A collider touched at several points is listed once, in no promised order.
    return world->queries().overlapSphere(center, radius, {layers, triggers});
}

Vector3 Physics::gravity(Engine& engine) {
    PhysicsWorld* world = PhysicsWorld::find(engine);
    // Without a world this still gives a usable downward pull of 9.81.
    return world ? world->gravity() : Vector3(0, -9.81f, 0);
}

void Physics::setGravity(Engine& engine, const Vector3& gravity) {
    if (PhysicsWorld* world = worldOf(engine)) world->setGravity(gravity);
}

void Physics::ignoreLayerCollision(Engine& engine, int a, int b, bool ignore) {
    // The world stores whether layers collide, the opposite of ignore, so the flag is inverted
    // here and again in the getter.
    if (PhysicsWorld* world = worldOf(engine)) world->setLayersCollide(a, b, !ignore);
}

bool Physics::getIgnoreLayerCollision(Engine& engine, int a, int b) {
    PhysicsWorld* world = PhysicsWorld::find(engine);
    // Without a world no pair counts as ignored.
    return world && !world->layersCollide(a, b);
}

}  // namespace ragbox
