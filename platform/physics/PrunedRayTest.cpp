#include "platform/physics/PrunedRayTest.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <algorithm>

namespace ragbox {
namespace {

//// Bullet's broadphase ray callback (its direction set-up and its exact test per object), with
/// the box check against the closest hit before the exact test.
class PruningRayCallback final : public btBroadphaseRayCallback {
public:
    PruningRayCallback(const btVector3& from, const btVector3& to,
                       btCollisionWorld::RayResultCallback& result)
        : from_(from), result_(result) {
        fromTransform_.setIdentity();
        fromTransform_.setOrigin(from);
        toTransform_.setIdentity();
        toTransform_.setOrigin(to);
        btVector3 direction = (to - from);
        direction.normalize();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT)
                                                                     : btScalar(1.0) / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0;
        }
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        // Bullet's own stop: an any-hit callback sets its closest fraction to zero.
        if (result_.m_closestHitFraction == btScalar(0.f)) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result_.needsCollision(object->getBroadphaseHandle())) return true;
        if (entryDistance(*object) >
            result_.m_closestHitFraction * m_lambda_max + PrunedRayTest::kSlack) {
            return true;
        }
        btCollisionWorld::rayTestSingle(fromTransform_, toTransform_, object,
                                        object->getCollisionShape(), object->getWorldTransform(),
                                        result_);
        return true;
    }

private:
    /// Distance along the ray at which it enters the object's box where the object is now
    /// (the slab test). Not the broadphase box: that one is only brought up to date at the
    /// next step, and a body that moved since may lie partly outside it.
    btScalar entryDistance(const btCollisionObject& object) const {
        btVector3 min, max;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
        min -= btVector3(PrunedRayTest::kReach, PrunedRayTest::kReach, PrunedRayTest::kReach);
        max += btVector3(PrunedRayTest::kReach, PrunedRayTest::kReach, PrunedRayTest::kReach);
        btScalar entry = 0;
        for (int i = 0; i < 3; ++i) {
            btScalar near = m_signs[i] ? max[i] : min[i];
            entry = std::max(entry, (near - from_[i]) * m_rayDirectionInverse[i]);
        }
        return entry;
    }

    btVector3 from_;
    btTransform fromTransform_;
    btTransform toTransform_;
    btCollisionWorld::RayResultCallback& result_;
};

}  // namespace

void PrunedRayTest::run(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
                        btCollisionWorld::RayResultCallback& callback) {
    PruningRayCallback walk(from, to, callback);
    const_cast<btCollisionWorld&>(world).getBroadphase()->rayTest(from, to, walk);
}

}  // namespace ragbox
