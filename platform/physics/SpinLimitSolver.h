#pragma once
// Bullet's sequential-impulse solver, which after solving each group of bodies cuts every
// body's angular speed to that body's maximum, before positions are integrated. Bullet has no
// such limit of its own; doing it here keeps the cut out of a separate pass over the bodies.
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace ragbox {

class SpinLimitSolver : public btSequentialImpulseConstraintSolver {
public:
    btScalar solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                        int numManifolds, btTypedConstraint** constraints, int numConstraints,
                        const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                        btDispatcher* dispatcher) override;
};

}  // namespace ragbox
