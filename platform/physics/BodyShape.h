#pragma once
// The Bullet shape and mass frame of one rigid body, built from its colliders. A body with a
// single collider at its centre of mass uses that collider's shape directly (as raw Bullet
// would); anything else becomes a compound placed around the centre of mass.
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Types.h"
#include "platform/physics/Pose.h"

class btCollisionShape;
class btCompoundShape;
class btEmptyShape;

namespace ragbox {

class Collider;

/// Mass properties a script set by hand instead of taking them from the colliders.
struct MassOverrides {
    /// In the object's local frame, before scaling.
    std::optional<Vector3> centerOfMass;
    std::optional<Vector3> inertia;
    std::optional<Quaternion> inertiaRotation;
};

class BodyShape {
public:
    BodyShape();
    ~BodyShape();

    /// Rebuilds the shape for `colliders`, with the body's object at `body`.
    void build(const std::vector<Collider*>& colliders, const WorldPlacement& body, float mass,
               const MassOverrides& overrides);
    /// Moves one collider's part of a compound after its object moved relative to the body;
    /// false when the body uses the collider's shape directly and must be rebuilt instead.
    bool updatePart(const Collider& collider, const WorldPlacement& body);

    btCollisionShape* shape() const { return shape_; }
    /// Pose of the Bullet body (centre of mass, principal axes) in the object's frame.
    const Pose& massFrame() const { return massFrame_; }
    bool massFrameIsIdentity() const { return identity_; }
    /// Principal moments of inertia for the mass given to build().
    const Vector3& inertia() const { return inertia_; }

private:
    Pose automaticFrame(const std::vector<Collider*>& colliders, float mass);
    void buildCompound(const std::vector<Collider*>& colliders);

    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btEmptyShape> empty_;
    btCollisionShape* shape_ = nullptr;
    std::vector<Pose> parts_;  // each collider's shape pose in the object's frame
    Pose massFrame_;
    bool identity_ = true;
    Vector3 inertia_{1};
};

}  // namespace ragbox
