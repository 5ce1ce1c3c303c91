#pragma once
// Base of every collider: a Bullet shape placed on its object. A collider joins the compound
// body of the nearest enabled Rigidbody on its object or an ancestor; without one it is static
// level geometry. Triggers never join a body's shape: they are separate volumes that follow
// their object and only report overlaps.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/math/Bounds.h"
#include "platform/math/Types.h"
#include "platform/physics/Pose.h"

class btCollisionShape;
class btCollisionObject;

namespace ragbox {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// Marks level geometry that navigation agents may walk on (static colliders only).
    bool walkable = false;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    /// Friction coefficient of the surface (0 = ice).
    float friction() const { return friction_; }
    void setFriction(float friction);
    /// Restitution of the surface: 0 = no bounce, 1 = keeps all speed.
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);

    /// The rigid body this collider belongs to, or null for a static collider.
    Rigidbody* attachedRigidbody() const { return body_; }
    /// World bounds of the shape (empty at the object's position while not in the world).
    Bounds bounds() const;
    /// Appends the shape's surface as world triangles, wound so that (b - a) x (c - a) points
    /// out of the shape; navigation meshes are built from these.
    virtual void appendTriangles(std::vector<Vector3>& vertices,
                                 std::vector<int>& indices) const = 0;

    static void describe(TypeBuilder<Collider>& t);
    void onEnable() override;
    void onDisable() override;

    /// Changes whenever the physics world makes, places, reshapes, refilters or removes the
    /// collider's own Bullet object: while it stays, a query's answer about it stays.
    uint32_t bulletVersion() const { return bulletVersion_; }

    /// Whether this is a character controller's capsule, which moves by its own sweeps.
    virtual bool isCharacterController() const { return false; }

    // Used by the physics layer.
    btCollisionShape* bulletShape() const { return shape_.get(); }
    /// Pose of this collider's shape in the frame of a body's object placed at `body`.
    Pose poseIn(const WorldPlacement& body) const;
    /// Velocity of whatever moves this collider, as contacts report it.
    virtual Vector3 motionVelocity() const;

protected:
    /// The Bullet shape for a world scale whose components are all positive.
    virtual std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale) const = 0;
    /// Offset of the shape's centre from the object's origin, along the object's axes, for an
    /// object of world scale `scale`.
    virtual Vector3 centerOffset(const Vector3& scale) const {
        (void)scale;
        return Vector3(0);
    }
    /// Whether the collider may become part of a rigid body's compound shape.
    virtual bool joinsBodies() const { return true; }

    /// Rebuilds the shape after a setter changed it (no-op while not in a world).
    void shapeChanged();
    /// The object's world scale made valid for shapes, warning once per bad value.
    Vector3 validScale(const Vector3& lossyScale) const;
    /// Pose of the shape in the world, from the object's world placement.
    virtual Pose shapePose(const WorldPlacement& placement) const;

    PhysicsWorld* world() const { return world_; }
    /// The collider's own Bullet object (null while inside a body's shape).
    const btCollisionObject* bulletObject() const { return object_.get(); }

private:
    friend class PhysicsWorld;
    friend class ColliderRegistry;
    friend class BodyShape;
    friend class Rigidbody;
    friend class ContactTracker;
    friend class CharacterController;

    void applySurface();

    bool isTrigger_ = false;
    float friction_ = 0.6f;
    float bounciness_ = 0;

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    /// Own collision object when static, a trigger or a controller; null inside a body.
    std::unique_ptr<btCollisionObject> object_;
    Rigidbody* body_ = nullptr;
    Vector3 shapeScale_{1};
    mutable Vector3 warnedScale_{1};
    uint64_t syncHash_ = 0;
    uint32_t bulletVersion_ = 0;
    int listIndex_ = -1;
    int slot_ = 0;
    int layer_ = 0;
};

}  // namespace ragbox
