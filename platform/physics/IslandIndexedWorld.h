#pragma once
// Bullet's discrete dynamics world with a faster split of the joints into islands. Bullet's own
// split sorts the joints by island and then, for every awake island, scans the whole sorted
// list for that island's first joint and counts to its end: with one island per ragdoll that
// is quadratic in the number of ragdolls. This world sorts the same way, keeps the sorted
// island ids beside the joints and finds each island's run of joints by binary search, then
// batches and solves exactly as Bullet does, so every solver call sees the same bodies,
// contacts and joints in the same order.
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <vector>

namespace ragbox {

class IslandIndexedWorld : public btDiscreteDynamicsWorld {
public:
    IslandIndexedWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                       btConstraintSolver* solver, btCollisionConfiguration* configuration);

    void solveConstraints(btContactSolverInfo& solverInfo) override;

    /// The island of a joint as Bullet's split reads it: its first body's, or the second's
    /// when the first is static.
    static int islandOf(const btTypedConstraint& joint);

private:
    std::vector<int> sortedIslands_;
};

}  // namespace ragbox
