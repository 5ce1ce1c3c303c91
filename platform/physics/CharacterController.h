#pragma once
// An upright capsule that moves only when told to, by a displacement: it slides along
// colliders, steps up ledges lower than `stepOffset`, refuses slopes steeper than
// `slopeLimit`, and reports which sides touched. Every collider touched during a move is
// reported to the components of its object through onControllerHit. Simulated bodies bump
// into the capsule but never push it.
#include "platform/physics/CapsuleMover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionFlags.h"

namespace ragbox {

class CharacterController final : public Collider {
public:
    /// Steepest walkable slope, degrees.
    float slopeLimit = 45;
    /// Highest ledge the capsule steps onto while walking on ground.
    float stepOffset = 0.3f;
    /// Gap kept between the capsule and what it touches.
    float skinWidth = 0.08f;
    /// Moves shorter than this are ignored.
    float minMoveDistance = 0.001f;

    float radius() const { return radius_; }
    void setRadius(float radius);
    /// Total height, caps included.
    float height() const { return height_; }
    void setHeight(float height);
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& center);

    /// Moves by `motion` (world units), sliding along what it meets; returns what touched.
    CollisionFlags move(const Vector3& motion);
    /// Whether the last move ended standing on something.
    bool isGrounded() const { return hasFlags(flags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return flags_; }
    /// Actual displacement of the last move divided by the frame time it happened in.
    Vector3 velocity() const { return velocity_; }

    void appendTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    Vector3 motionVelocity() const override;
    bool isCharacterController() const override { return true; }
    static void describe(TypeBuilder<CharacterController>& t);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale) const override;
    Pose shapePose(const WorldPlacement& placement) const override;
    bool joinsBodies() const override { return false; }

private:
    std::pair<float, float> scaledDimensions(const Vector3& scale) const;
    void reportTouches(const std::vector<CapsuleMover::Touch>& touches);

    float radius_ = 0.5f;
    float height_ = 2;
    Vector3 center_{0};
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_{0};
};

}  // namespace ragbox
