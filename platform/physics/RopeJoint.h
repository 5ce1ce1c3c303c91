#pragma once
// A rope from `anchor` on this object's body to `connectedAnchor` on the connected body (or a
// point in the world when none is set): the two points may come together freely but never be
// more than `maxDistance` apart, and the rope only pulls.
#include "platform/physics/Joint.h"

namespace ragbox {

class RopeJoint final : public Joint {
public:
    /// The rope's other end, in the connected object's local frame (world when none).
    Vector3 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(const Vector3& anchor);
    /// Length of the rope, scene units.
    float maxDistance() const { return maxDistance_; }
    void setMaxDistance(float length);

    /// World position of this end and of the other end (from the transforms, as last placed).
    Vector3 ownEndInWorld() const;
    Vector3 connectedEndInWorld() const;

    static void describe(TypeBuilder<RopeJoint>& t);

protected:
    std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& connected,
                                                      const btTransform& connectedFrame,
                                                      btRigidBody& own,
                                                      const btTransform& ownFrame) override;

private:
    Vector3 connectedAnchor_{0};
    float maxDistance_ = 1;
};

}  // namespace ragbox
