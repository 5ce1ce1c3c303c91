#pragma once
// Bullet's collision dispatcher, which can wake what rested on an object as the object leaves
// the world. Taking an object out of Bullet's world releases the contact manifold of every
// pair the object is in, and those are all the manifolds that touch it; waking the other body
// of each as it is released finds the same bodies as a scan of every manifold in the world,
// without the scan (with a crowd lying on a floor of blood splats that scan made clearing a
// level quadratic in the number of objects).
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace ragbox {

class WakingDispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    /// While set, releasing a manifold of `object` wakes the other body of that manifold.
    void setLeaving(const btCollisionObject* object) { leaving_ = object; }

    void releaseManifold(btPersistentManifold* manifold) override;

private:
    const btCollisionObject* leaving_ = nullptr;
};

}  // namespace ragbox
