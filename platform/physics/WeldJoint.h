#pragma once
// Holds this object's body rigidly to the connected one (or to the world) in the pose the two
// had when the joint was first made: a weld. Bullet's fixed constraint, so the pair still
// bends a little under a heavy load and never drifts apart.
#include "platform/physics/Joint.h"

namespace ragbox {

class WeldJoint final : public Joint {
public:
    static void describe(TypeBuilder<WeldJoint>& t);

protected:
    std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& connected,
                                                      const btTransform& connectedFrame,
                                                      btRigidBody& own,
                                                      const btTransform& ownFrame) override;
};

}  // namespace ragbox
