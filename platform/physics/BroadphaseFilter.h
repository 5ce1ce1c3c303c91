#pragma once
// Decides which collision objects Bullet pairs up: layers must collide both ways, and a pair
// needs a simulated body or a trigger in it. Kinematic and static geometry never pair with
// each other, so a crowd of animated (kinematic) humans standing on a level costs nothing in
// the narrow phase.
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace ragbox {

class BroadphaseFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

}  // namespace ragbox
