/*
 * Builds a weld by handing the two frames from the joint base straight to Bullet's fixed
 * constraint; it has no properties of its own to register.
 */
#include "platform/physics/WeldJoint.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/TypeBuilder.h"

namespace ragbox {

void WeldJoint::describe(TypeBuilder<WeldJoint>& t) {
    (void)t;
}

std::unique_ptr<btTypedConstraint> WeldJoint::makeConstraint(btRigidBody& connected,
                                                             const btTransform& connectedFrame,
                                                             btRigidBody& own,
                                                             const btTransform& ownFrame) {
    // Bodies and frames are both passed connected first; swapping only one pair would weld the
    // wrong poses together.
    return std::make_unique<btFixedConstraint>(connected, own, connectedFrame, ownFrame);
}

}  // namespace ragbox
