#include "platform/physics/RopeConstraint.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace ragbox {

RopeConstraint::RopeConstraint(btRigidBody& a, btRigidBody& b, const btVector3& pivotInA,
                               const btVector3& pivotInB, btScalar length)
    : btTypedConstraint(POINT2POINT_CONSTRAINT_TYPE, a, b),
      pivotInA_(pivotInA),
      pivotInB_(pivotInB),
      length_(length) {}

btVector3 RopeConstraint::pivotA() const {
    return m_rbA.getCenterOfMassTransform() * pivotInA_;
}
btVector3 RopeConstraint::pivotB() const {
    return m_rbB.getCenterOfMassTransform() * pivotInB_;
}

btScalar RopeConstraint::distance() const {
    return (pivotB() - pivotA()).length();
}

void RopeConstraint::getInfo1(btConstraintInfo1* info) {
    // A slack rope adds nothing to the solver; a taut one (or one within a millimetre of taut,
    // so the row does not switch on and off every step while it hangs) adds one row.
    info->m_numConstraintRows = distance() > length_ - btScalar(0.001) ? 1 : 0;
    info->nub = info->m_numConstraintRows ? 5 : 6;
}

// Row of a point-to-point constraint along n = the unit line from A's pivot to B's: the
// solver drives the pivots' closing speed along n to the error, with an impulse that may
// only pull A towards B (and B towards A).
void RopeConstraint::getInfo2(btConstraintInfo2* info) {
    const btVector3 a = pivotA(), b = pivotB();
    btVector3 line = b - a;
    const btScalar stretch = line.length();
    if (stretch < SIMD_EPSILON) return;
    const btVector3 n = line / stretch;
    const btVector3 armA = a - m_rbA.getCenterOfMassPosition();
    const btVector3 armB = b - m_rbB.getCenterOfMassPosition();
    const btVector3 angularA = armA.cross(n), angularB = -armB.cross(n);
    for (int i = 0; i < 3; ++i) {
        info->m_J1linearAxis[i] = n[i];
        info->m_J1angularAxis[i] = angularA[i];
        info->m_J2linearAxis[i] = -n[i];
        info->m_J2angularAxis[i] = angularB[i];
    }
    const btScalar erp = erp_ >= 0 ? erp_ : info->erp;
    info->m_constraintError[0] = info->fps * erp * (stretch - length_);
    info->m_lowerLimit[0] = 0;
    info->m_upperLimit[0] = SIMD_INFINITY;
}

void RopeConstraint::setParam(int num, btScalar value, int axis) {
    (void)axis;
    if (num == BT_CONSTRAINT_ERP || num == BT_CONSTRAINT_STOP_ERP) erp_ = value;
}

btScalar RopeConstraint::getParam(int num, int axis) const {
    (void)axis;
    return (num == BT_CONSTRAINT_ERP || num == BT_CONSTRAINT_STOP_ERP) && erp_ >= 0 ? erp_ : 0;
}

}  // namespace ragbox
