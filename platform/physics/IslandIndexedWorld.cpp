/*
 * For one solver pass, the joints are sorted by island and the island ids are written to a
 * parallel array. Bullet's island manager then calls IslandBatcher for each awake island, which
 * finds the island's joints by binary search and either solves them at once or gathers them into a
 * batch. The sorted arrays must stay unchanged until the last batch is solved, because the batcher
 * only points into them.
 */
#include "platform/physics/IslandIndexedWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletDynamics/ConstraintSolver/btConstraintSolver.h>
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <algorithm>

namespace ragbox {
namespace {

/// Bullet's joint order: by island, with its own quick sort, so equal islands keep the order
/// Bullet would give them.
struct ByIsland {
    bool operator()(const btTypedConstraint* a, const btTypedConstraint* b) const {
        return IslandIndexedWorld::islandOf(*a) < IslandIndexedWorld::islandOf(*b);
    }
};

/// Hands each awake island with its joints to the solver, gathering small islands into
/// batches of at least the solver's minimum batch size, as Bullet's own callback does.
class IslandBatcher final : public btSimulationIslandManager::IslandCallback {
public:
    IslandBatcher(btConstraintSolver& solver, btContactSolverInfo& info, btDispatcher* dispatcher,
                  btIDebugDraw* debugDrawer, btTypedConstraint** joints, const int* islands,
                  int jointCount)
        : solver_(solver),
          info_(info),
          dispatcher_(dispatcher),
          debugDrawer_(debugDrawer),
          joints_(joints),
          islands_(islands),
          jointCount_(jointCount) {}

    void processIsland(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                       int manifoldCount, int islandId) override {
        if (islandId < 0) {
            // Islands are not split: everything goes to the solver at once.
            solver_.solveGroup(bodies, bodyCount, manifolds, manifoldCount, joints_, jointCount_,
                               info_, debugDrawer_, dispatcher_);
            return;
        }
        // With islands {0, 0, 2, 2, 2, 5}, id 2 gives offsets 2 to 5, so three joints starting at
        // joints_ + 2. Id 3 gives an empty range, passed on as null and 0.
        auto [first, last] = std::equal_range(islands_, islands_ + jointCount_, islandId);
        btTypedConstraint** islandJoints = first == last ? nullptr : joints_ + (first - islands_);
        int islandJointCount = static_cast<int>(last - first);
        if (info_.m_minimumSolverBatchSize <= 1) {
            solver_.solveGroup(bodies, bodyCount, manifolds, manifoldCount, islandJoints,
                               islandJointCount, info_, debugDrawer_, dispatcher_);
            return;
        }
        // The pointers are copied because Bullet reuses its body array for the next island.
        bodies_.insert(bodies_.end(), bodies, bodies + bodyCount);
        manifolds_.insert(manifolds_.end(), manifolds, manifolds + manifoldCount);
        if (islandJointCount > 0)
            gathered_.insert(gathered_.end(), islandJoints, islandJoints + islandJointCount);
        // Bodies do not count, and the total must exceed the minimum: with a minimum of 128, 100
        // contacts manifolds and 28 joints keep waiting, and one more of either triggers the
        // solve.
        if (static_cast<int>(gathered_.size() + manifolds_.size()) > info_.m_minimumSolverBatchSize)
            solveBatch();
    }

    /// Solves what is gathered and not yet solved.
    void solveBatch() {
        // May run with nothing gathered, in which case the solver gets null arrays and zero
        // counts.
        solver_.solveGroup(
            bodies_.empty() ? nullptr : bodies_.data(), static_cast<int>(bodies_.size()),
            manifolds_.empty() ? nullptr : manifolds_.data(), static_cast<int>(manifolds_.size()),
            gathered_.empty() ? nullptr : gathered_.data(), static_cast<int>(gathered_.size()),
            info_, debugDrawer_, dispatcher_);
        // Must follow each solve, or the next batch would solve the same islands again. Clearing
        // keeps the capacity for later islands.
        bodies_.clear();
        manifolds_.clear();
        gathered_.clear();
    }

private:
    btConstraintSolver& solver_;
    btContactSolverInfo& info_;
    btDispatcher* dispatcher_;
    btIDebugDraw* debugDrawer_;
    btTypedConstraint** joints_;
    // Parallel to joints_ and in ascending order: islands_[i] is the island of joints_[i]. The
    // binary search depends on both.
    const int* islands_;
    int jointCount_;
    // Islands waiting for a solve; the three lists are filled and cleared together.
    std::vector<btCollisionObject*> bodies_;
    std::vector<btPersistentManifold*> manifolds_;
    std::vector<btTypedConstraint*> gathered_;
};

}  // namespace

IslandIndexedWorld::IslandIndexedWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                                       btConstraintSolver* solver,
                                       btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {}

int IslandIndexedWorld::islandOf(const btTypedConstraint& joint) {
    int first = joint.getRigidBodyA().getIslandTag();
    // Static bodies have a negative tag. If both tags are negative, the joint sorts to the front
    // and no island's search matches it.
    return first >= 0 ? first : joint.getRigidBodyB().getIslandTag();
}

// Relies on the island tags Bullet assigns earlier in the same step.
void IslandIndexedWorld::solveConstraints(btContactSolverInfo& solverInfo) {
    int jointCount = m_constraints.size();
    m_sortedConstraints.resize(jointCount);
    // Sorts a copy of the pointers, so m_constraints keeps its own order.
    for (int i = 0; i < jointCount; ++i) m_sortedConstraints[i] = m_constraints[i];
    m_sortedConstraints.quickSort(ByIsland());
    sortedIslands_.resize(jointCount);
    // Filled after the sort so that each id lines up with its joint.
    for (int i = 0; i < jointCount; ++i) sortedIslands_[i] = islandOf(*m_sortedConstraints[i]);

    // An empty array has no element 0 to take the address of.
    btTypedConstraint** joints = jointCount ? &m_sortedConstraints[0] : nullptr;
    IslandBatcher batcher(*m_constraintSolver, solverInfo, getDispatcher(), getDebugDrawer(),
                          joints, sortedIslands_.data(), jointCount);
    m_constraintSolver->prepareSolve(getNumCollisionObjects(), getDispatcher()->getNumManifolds());
    m_islandManager->buildAndProcessIslands(getDispatcher(), this, &batcher);
    // Flushes the last batch, which may be below the minimum; without this its islands would go
    // unsolved in this step. It has to come before allSolved.
    batcher.solveBatch();
    m_constraintSolver->allSolved(solverInfo, m_debugDrawer);
}

}  // namespace ragbox
