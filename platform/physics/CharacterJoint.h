#pragma once
// A ball joint with a twist range about `axis` and swing limits about `swingAxis` and the
// axis perpendicular to both, as ragdoll limbs use to hang from their parent part.
#include "platform/physics/Joint.h"
#include "platform/physics/JointTypes.h"

namespace ragbox {

class CharacterJoint final : public Joint {
public:
    /// Axis the swing1 limit turns about, in the object's local frame.
    Vector3 swingAxis() const { return swingAxis_; }
    void setSwingAxis(const Vector3& axis);
    /// Lowest and highest twist about `axis`, degrees (lowest <= highest).
    SoftJointLimit lowTwistLimit() const { return lowTwist_; }
    void setLowTwistLimit(const SoftJointLimit& limit);
    SoftJointLimit highTwistLimit() const { return highTwist_; }
    void setHighTwistLimit(const SoftJointLimit& limit);
    /// Largest swing about `swingAxis`, degrees.
    SoftJointLimit swing1Limit() const { return swing1_; }
    void setSwing1Limit(const SoftJointLimit& limit);
    /// Largest swing about the axis perpendicular to `axis` and `swingAxis`, degrees.
    SoftJointLimit swing2Limit() const { return swing2_; }
    void setSwing2Limit(const SoftJointLimit& limit);

    static void describe(TypeBuilder<CharacterJoint>& t);

protected:
    std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& connected,
                                                      const btTransform& connectedFrame,
                                                      btRigidBody& own,
                                                      const btTransform& ownFrame) override;
    Vector3 secondaryAxis() const override { return swingAxis_; }
    float connectedTwistDegrees() const override;
    void configure(btTypedConstraint& constraint) override;

private:
    Vector3 swingAxis_{0, 1, 0};
    SoftJointLimit lowTwist_{-20, 0, 0};
    SoftJointLimit highTwist_{70, 0, 0};
    SoftJointLimit swing1_{40, 0, 0};
    SoftJointLimit swing2_{40, 0, 0};
};

}  // namespace ragbox
