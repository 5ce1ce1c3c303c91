#pragma once
// A Bullet constraint that keeps two pivots at most `length` apart and lets them come closer
// freely: one row along the line between the pivots, only while the rope is taut, that may
// only pull. Bullet has no such constraint (its point-to-point one is a rod of length zero).
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

namespace ragbox {

class RopeConstraint final : public btTypedConstraint {
public:
    /// Pivots in each body's centre-of-mass frame; `a` may be Bullet's fixed body.
    RopeConstraint(btRigidBody& a, btRigidBody& b, const btVector3& pivotInA,
                   const btVector3& pivotInB, btScalar length);

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int num, btScalar value, int axis = -1) override;
    btScalar getParam(int num, int axis = -1) const override;

    /// Current distance between the two pivots in the world.
    btScalar distance() const;

private:
    btVector3 pivotA() const;
    btVector3 pivotB() const;

    btVector3 pivotInA_;
    btVector3 pivotInB_;
    btScalar length_;
    btScalar erp_ = -1;
};

}  // namespace ragbox
