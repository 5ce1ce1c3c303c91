/*
 * Rejects pairs by layer bits first, which need only the proxies, and then by the motion kinds of
 * the collision objects behind them.
 */
#include "platform/physics/BroadphaseFilter.h"

#include "platform/physics/MotionKind.h"

namespace ragbox {
namespace {

// Both directions must agree: if a's mask holds b's group but b's mask lacks a's, the pair is
// refused.
bool layersCollide(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
    return (a.m_collisionFilterGroup & b.m_collisionFilterMask) != 0 &&
           (b.m_collisionFilterGroup & a.m_collisionFilterMask) != 0;
}

}  // namespace

bool BroadphaseFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!layersCollide(*a, *b)) return false;
    const auto& objectA = *static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto& objectB = *static_cast<const btCollisionObject*>(b->m_clientObject);
    MotionKind kindA = motionKindOf(objectA);
    MotionKind kindB = motionKindOf(objectB);
    if (kindA == MotionKind::Static && kindB == MotionKind::Static) return false;
    // Tested after the static pair rejection, so a static trigger meets kinematic and simulated
    // objects but not static ones.
    if (isTriggerObject(objectA) || isTriggerObject(objectB)) return true;
    return kindA == MotionKind::Dynamic || kindB == MotionKind::Dynamic;
}

}  // namespace ragbox
