#pragma once
// Base of the joints: holds this object's rigid body to `connectedBody` (or to the world when
// none is set) at `anchor`, with the joint's x axis along `axis`. The rest pose is the pose the
// two bodies had when the joint was first made. Destroying or disabling the joint frees the
// body; when a connected body that was set is destroyed, the joint stays broken.
#include <limits>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/math/Types.h"
#include "platform/physics/Pose.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace ragbox {

class PhysicsWorld;
class Rigidbody;

class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    /// The body this one is held to; null holds it to the world.
    Ref<Rigidbody> connectedBody;
    /// Impulse per physics step above which the joint breaks (and is destroyed); infinite by
    /// default.
    float breakForce = std::numeric_limits<float>::infinity();
    /// Whether the two joined bodies collide with each other.
    bool enableCollision = false;

    /// Anchor point in the object's local frame.
    Vector3 anchor() const { return anchor_; }
    void setAnchor(const Vector3& anchor);
    /// Primary axis in the object's local frame (the hinge axis, the twist axis).
    Vector3 axis() const { return axis_; }
    void setAxis(const Vector3& axis);
    /// Whether the joint currently holds its bodies.
    bool holding() const { return constraint_ != nullptr; }

    static void describe(TypeBuilder<Joint>& t);
    void onEnable() override;
    void onDisable() override;

    /// Removes the Bullet constraint; it is made again before the next step if it can be.
    void tearDown();

protected:
    /// The Bullet constraint between `connected` (first) and `own` with the given frames.
    virtual std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& connected,
                                                              const btTransform& connectedFrame,
                                                              btRigidBody& own,
                                                              const btTransform& ownFrame) = 0;
    /// The axis that with `axis` fixes the joint frame's y axis.
    virtual Vector3 secondaryAxis() const { return Vector3(0, 1, 0); }
    /// Extra turn of the connected side's frame about x (the middle of an uneven range).
    virtual float connectedTwistDegrees() const { return 0; }
    /// A setting that only changes limits or drives: applied without remaking the joint.
    virtual void configure(btTypedConstraint& constraint) { (void)constraint; }
    void settingsChanged();
    /// A setting that changes the frames: the joint is made again.
    void framesChanged();
    btTypedConstraint* constraint() const { return constraint_.get(); }

private:
    friend class JointSet;

    bool ready(Rigidbody*& own, Rigidbody*& connected, bool& worldAnchored) const;
    bool tryBuild();
    Quaternion frameRotation() const;
    Pose ownFrame(const Rigidbody& own) const;
    void captureConnectedFrame(const Rigidbody& own, const Rigidbody* connected);

    Vector3 anchor_{0};
    Vector3 axis_{1, 0, 0};
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btTypedConstraint> constraint_;
    Rigidbody* own_ = nullptr;
    Rigidbody* connected_ = nullptr;
    ObjectId builtFor_;
    Pose connectedFrame_;
    ObjectId capturedFor_;
    bool captured_ = false;
    bool broken_ = false;
    int listIndex_ = -1;
};

}  // namespace ragbox
