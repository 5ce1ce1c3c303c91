/*
 * Runs Bullet's own constraint solver on a group of bodies, then caps the spin of the rigid bodies
 * in it through their Rigidbody components. The solver's residual is passed back unchanged.
 */
#include "platform/physics/SpinLimitSolver.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/Rigidbody.h"

namespace ragbox {

btScalar SpinLimitSolver::solveGroup(btCollisionObject** bodies, int numBodies,
                                     btPersistentManifold** manifolds, int numManifolds,
                                     btTypedConstraint** constraints, int numConstraints,
                                     const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                                     btDispatcher* dispatcher) {
    // The base call must come first: it writes the solved velocities to the bodies, and contacts
    // can add spin that an earlier cut would miss.
    btScalar residual = btSequentialImpulseConstraintSolver::solveGroup(
        bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDrawer,
        dispatcher);
    // Only bodies of Rigidbody components are btRigidBody instances in the world, and their
    // user pointer is the component.
    for (int i = 0; i < numBodies; ++i) {
        if (btRigidBody* body = btRigidBody::upcast(bodies[i])) {
            static_cast<Rigidbody*>(body->getUserPointer())->clampAngularSpeed();
        }
    }
    return residual;
}

}  // namespace ragbox
