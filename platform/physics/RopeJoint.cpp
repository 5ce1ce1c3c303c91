/*
 * Turns a rope's far anchor and greatest length into the constraint that Bullet solves. The
 * setters log and refuse unusable input, keeping the previous value, and call framesChanged() once
 * a new one is stored. makeConstraint() converts the far anchor into the frame Bullet expects,
 * while the two world-space getters work from the transforms alone.
 */
#include "platform/physics/RopeJoint.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/VectorMath.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/RopeConstraint.h"

namespace ragbox {

void RopeJoint::describe(TypeBuilder<RopeJoint>& t) {
    t.property("connectedAnchor", &RopeJoint::connectedAnchor, &RopeJoint::setConnectedAnchor)
        .property("maxDistance", &RopeJoint::maxDistance, &RopeJoint::setMaxDistance);
}

void RopeJoint::setConnectedAnchor(const Vector3& anchor) {
    if (!vec::isFinite(anchor)) {
        log().error("'" + gameObject().path() + "': refused a non-finite rope anchor");
        return;
    }
    connectedAnchor_ = anchor;
    framesChanged();
}

void RopeJoint::setMaxDistance(float length) {
    // Zero is accepted and leaves the two ends no slack.
    if (!std::isfinite(length) || length < 0) {
        log().error("'" + gameObject().path() + "': refused the rope length " +
                    std::to_string(length) + " (it must be a finite number of at least 0)");
        return;
    }
    maxDistance_ = length;
    framesChanged();
}

Vector3 RopeJoint::ownEndInWorld() const {
    return transform().transformPoint(anchor());
}

Vector3 RopeJoint::connectedEndInWorld() const {
    const Rigidbody* other = connectedBody.get();
    // With no connected body the anchor is already a world point and needs no conversion.
    return other ? other->transform().transformPoint(connectedAnchor_) : connectedAnchor_;
}

// The joint base gives this end's frame; the other end is the rope's own anchor on the other
// body, not the base's captured frame (which is this end's point seen from there).
std::unique_ptr<btTypedConstraint> RopeJoint::makeConstraint(btRigidBody& connected,
                                                             const btTransform& connectedFrame,
                                                             btRigidBody& own,
                                                             const btTransform& ownFrame) {
    (void)connectedFrame;
    Vector3 pivotInConnected = connectedAnchor_;
    if (const Rigidbody* other = connectedBody.get()) {
        // The scale is applied before the shift into the centre-of-mass frame, which is measured
        // in scaled units. For scale 2, anchor (1, 0, 0) and an unrotated mass centre at (0.5, 0,
        // 0), the pivot is (1.5, 0, 0).
        Vector3 scaled = worldPlacement(other->transform()).scale * connectedAnchor_;
        pivotInConnected = other->massFrame().inverse().apply(scaled);
    }
    // The pivots must follow the order of the bodies, connected first. Only the origin of ownFrame
    // matters, as a rope has no orientation.
    return std::make_unique<RopeConstraint>(connected, own, bt::toBt(pivotInConnected),
                                            ownFrame.getOrigin(), maxDistance_);
}

}  // namespace ragbox
