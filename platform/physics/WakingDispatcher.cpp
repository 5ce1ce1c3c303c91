/*
 * Wakes the partner of a departing object as their shared contact manifold is released.
 */
#include "platform/physics/WakingDispatcher.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace ragbox {

void WakingDispatcher::releaseManifold(btPersistentManifold* manifold) {
    if (leaving_) {
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        if (a == leaving_ || b == leaving_) {
            const btCollisionObject* other = a == leaving_ ? b : a;
            // A forced activation would also apply to static and kinematic objects, so they are
            // filtered out here.
            if (!other->isStaticOrKinematicObject())
                const_cast<btCollisionObject*>(other)->activate(true);
        }
    }
    // Comes last because the bodies are read from the manifold above.
    btCollisionDispatcher::releaseManifold(manifold);
}

}  // namespace ragbox
