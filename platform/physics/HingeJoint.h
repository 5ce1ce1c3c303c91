#pragma once
// A hinge about `axis`, with an optional angle range, a spring towards a target angle and a
// motor. Angles are degrees of this body relative to the connected one, 0 at the rest pose.
#include "platform/physics/Joint.h"
#include "platform/physics/JointTypes.h"

namespace ragbox {

class HingeJoint final : public Joint {
public:
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool use);
    JointLimits limits() const { return limits_; }
    void setLimits(const JointLimits& limits);
    bool useSpring() const { return useSpring_; }
    void setUseSpring(bool use);
    JointSpring spring() const { return spring_; }
    void setSpring(const JointSpring& spring);
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool use);
    JointMotor motor() const { return motor_; }
    void setMotor(const JointMotor& motor);

    /// Current angle about the axis, degrees.
    float angle() const;
    /// Current angular speed about the axis, degrees per second.
    float velocity() const;

    static void describe(TypeBuilder<HingeJoint>& t);

protected:
    std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& connected,
                                                      const btTransform& connectedFrame,
                                                      btRigidBody& own,
                                                      const btTransform& ownFrame) override;
    void configure(btTypedConstraint& constraint) override;

private:
    bool useLimits_ = false;
    JointLimits limits_;
    bool useSpring_ = false;
    JointSpring spring_;
    bool useMotor_ = false;
    JointMotor motor_;
};

}  // namespace ragbox
