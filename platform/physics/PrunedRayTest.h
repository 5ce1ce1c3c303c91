#pragma once
// Bullet's ray test through the broadphase, less the exact tests it need not make. Bullet's
// own walk runs the exact ray test on every object whose box the whole ray crosses, also those
// wholly beyond the closest hit found so far, which a shot across a crowd meets by the
// hundred. This walk visits the same objects in the same order and hands them to the same
// exact test, but skips an object when the ray enters its box (where the object is now, with
// its margin) beyond the closest hit so far: any hit on it would lie further and the callback
// would refuse it anyway.
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace ragbox {

class PrunedRayTest {
public:
    /// Like `world.rayTest(from, to, callback)`, with the same hits reaching `callback`
    /// whenever it keeps only hits closer than its closest hit fraction (a closest-hit or
    /// any-hit callback); an every-hit callback, whose fraction stays 1, sees every one.
    static void run(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
                    btCollisionWorld::RayResultCallback& callback);

    /// How far beyond the closest hit a box may begin and still be tested, in scene units:
    /// far more than the rounding of a hit point or of the box.
    static constexpr btScalar kSlack = 1e-3f;
    /// How far outside a convex shape Bullet's ray test may report its hit: it stops refining
    /// once the ray is within a centimetre of the shape (its GJK cast within a millimetre), so
    /// every box is widened by five times that before the check, which still leaves out all
    /// but a ray's near neighbours in a crowd.
    static constexpr btScalar kReach = 0.05f;
};

}  // namespace ragbox
