#pragma once
// A body simulated by Bullet (or moved by its transform while kinematic). Its shape is the
// compound of the colliders on its object and on descendants without a body of their own.
// Simulated bodies write their pose to their transform after each step; a script that writes
// the transform teleports the body.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/math/Types.h"
#include "platform/physics/BodyShape.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/Pose.h"

class btRigidBody;

namespace ragbox {

class Collider;
class Joint;
class PhysicsWorld;
class Transform;

class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    /// Mass in kilograms; values <= 0 become the smallest mass with a logged warning.
    float mass() const { return mass_; }
    void setMass(float mass);
    /// Linear drag: the velocity decays as exp(-drag * t).
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    /// A kinematic body follows its transform and pushes simulated bodies without being pushed.
    /// Switching back to simulated keeps the body where it is and wakes it.
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic);
    /// Largest angular speed in radians per second (7 by default).
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float radiansPerSecond);

    Vector3 velocity() const;
    void setVelocity(const Vector3& velocity);
    /// Angular velocity in radians per second, world axes.
    Vector3 angularVelocity() const;
    void setAngularVelocity(const Vector3& radiansPerSecond);
    /// Velocity of the body at a world point (linear plus angular contribution).
    Vector3 pointVelocity(const Vector3& worldPoint) const;

    /// Centre of mass in the object's local frame (computed from the colliders unless set).
    Vector3 centerOfMass() const;
    void setCenterOfMass(const Vector3& localPoint);
    Vector3 worldCenterOfMass() const;
    /// Diagonal of the inertia tensor in its principal frame, kg m^2.
    Vector3 inertiaTensor() const;
    void setInertiaTensor(const Vector3& diagonal);
    /// Rotation of the inertia tensor's principal frame relative to the object.
    Quaternion inertiaTensorRotation() const;
    void setInertiaTensorRotation(const Quaternion& rotation);
    /// Back to the values computed from the colliders.
    void resetCenterOfMass();
    void resetInertiaTensor();

    /// World pose of the object as the physics sees it.
    Vector3 position() const;
    Quaternion rotation() const;
    /// Moves the object (a kinematic body follows at the next step).
    void movePosition(const Vector3& position);
    void moveRotation(const Quaternion& rotation);

    void addForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// A force along the object's own axes.
    void addRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// Torque about world axes; Acceleration and VelocityChange are in radians per second.
    void addTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    /// Pushes away from `center`: full strength at the centre falling linearly to zero at
    /// `radius` (0 = no falloff); the direction is taken from a centre lowered by
    /// `upwardsModifier`. Bodies whose centre of mass lies beyond the radius are untouched.
    void addExplosionForce(float force, const Vector3& center, float radius,
                           float upwardsModifier = 0, ForceMode mode = ForceMode::Force);

    void sleep();
    bool isSleeping() const;
    void wakeUp();

    /// Solid colliders forming this body's shape.
    const std::vector<Collider*>& colliders() const { return colliders_; }
    /// Whether the body is in a physics world now.
    bool inWorld() const { return world_ != nullptr; }

    static void describe(TypeBuilder<Rigidbody>& t);
    void onEnable() override;
    void onDisable() override;

    // Called by the physics layer.
    void clampAngularSpeed();
    btRigidBody* bulletBody() const { return body_.get(); }
    /// Pose of the Bullet body in the object's frame (centre of mass, principal axes).
    const Pose& massFrame() const { return shape_.massFrame(); }

private:
    friend class PhysicsWorld;
    friend class BodySync;
    friend class ColliderRegistry;
    friend class Joint;
    friend class JointSet;
    friend class ContactTracker;

    bool refuseNonFinite(const Vector3& v, const char* what) const;
    void createBody();
    void applyMass();
    void applyDamping();
    void applyGravityFlag();
    void rebuildShape();
    void placeFromTransform();
    void addToWorld();
    void removeFromWorld();
    void removeFromWorldQuietly();
    void attachCollider(Collider& collider);
    void detachCollider(Collider& collider);
    void moveColliderPart(Collider& collider);
    void rememberJoint(Joint& joint);
    void forgetJoint(Joint& joint);
    void notifyJoints();
    bool physical() const { return world_ && body_; }

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    float maxAngularVelocity_ = 7;
    Vector3 pendingVelocity_{0};
    Vector3 pendingAngularVelocity_{0};
    MassOverrides overrides_;

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btRigidBody> body_;
    BodyShape shape_;
    std::vector<Collider*> colliders_;
    std::vector<Joint*> joints_;

    // Transform mirroring, maintained by BodySync.
    Transform* transform_ = nullptr;  // this object's, cached: the step reads it per body
    WorldPlacement placement_;
    uint64_t syncHash_ = 0;
    uint64_t structureHash_ = 0;
    Rigidbody* parentBody_ = nullptr;
    int depth_ = 0;
    uint32_t writtenStep_ = UINT32_MAX;
    int layer_ = 0;
    int listIndex_ = -1;
};

}  // namespace ragbox
