#pragma once
// Position, rotation and scale of a scene object relative to its parent, and the hierarchy.
// World values are derived from the parent chain and cached: a change of a local pose, scale
// or parent marks the transform and everything below it stale, and the next request
// recomputes the chain from the nearest fresh ancestor down, with the very same arithmetic as
// an uncached walk, so cached and recomputed values are bit for bit equal.
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Types.h"

namespace ragbox {

enum class Space { Self, World };

class Transform final : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& position);
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& rotation);
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(const Vector3& scale);
    /// Local rotation as Euler angles in degrees, each in [0, 360).
    Vector3 localEulerAngles() const;
    void setLocalEulerAngles(const Vector3& degrees);

    Vector3 position() const;
    void setPosition(const Vector3& position);
    Quaternion rotation() const;
    void setRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const;
    void setEulerAngles(const Vector3& degrees);
    void setPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    /// World scale, ignoring any shear from rotated non-uniform parents.
    Vector3 lossyScale() const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    /// Turns so that forward points along `direction` (world space).
    void setForward(const Vector3& direction);
    /// Turns so that forward points at `worldPoint`, with up as close to `worldUp` as possible.
    void lookAt(const Vector3& worldPoint, const Vector3& worldUp = axis::up);
    void rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void rotate(const Vector3& axisVector, float degrees, Space relativeTo = Space::Self);
    /// Rotates about the world axis through `point`, moving the position with it.
    void rotateAround(const Vector3& point, const Vector3& axisVector, float degrees);
    void translate(const Vector3& delta, Space relativeTo = Space::Self);

    Vector3 transformPoint(const Vector3& localPoint) const;
    Vector3 inverseTransformPoint(const Vector3& worldPoint) const;
    Vector3 transformDirection(const Vector3& localDirection) const;
    Vector3 inverseTransformDirection(const Vector3& worldDirection) const;
    Vector3 transformVector(const Vector3& localVector) const;
    Vector3 inverseTransformVector(const Vector3& worldVector) const;
    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;

    Transform* parent() const { return parent_; }
    /// Re-parents (null = root). With `worldPositionStays` the world pose is kept, otherwise
    /// the local pose is. Refuses cycles and objects of another scene.
    void setParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    /// Makes every child a root, keeping world poses.
    void detachChildren();
    /// Descendant by path of names ("Arm/Hand"), or null.
    Transform* find(std::string_view path) const;
    Transform* root();
    bool isChildOf(const Transform& ancestor) const;

    /// Bumped whenever the local pose changes, so mirrors (physics) can see script writes.
    uint32_t version() const { return version_; }
    /// Bumped whenever an object joins or leaves this subtree, a component is added to or
    /// removed from an object in it, or an object in it turns active or inactive, so that what
    /// is gathered from a subtree (its components) can be kept until it changes.
    uint32_t hierarchyVersion() const { return hierarchyVersion_; }
    /// Bumps the hierarchy version of this transform and of every ancestor.
    void hierarchyChanged();
    /// Goes up whenever the world matrix may have changed since it was last read: a local
    /// write here or above, or a change of parent. A value read together with
    /// localToWorldMatrix() therefore stays valid for as long as this number does.
    uint32_t worldVersion() const { return worldVersion_; }

private:
    friend class GameObject;
    friend class Scene;
    void attachTo(Transform* parent, int index);
    void detachFromParent();
    void touch() {
        ++version_;
        markWorldStale();
    }
    /// Marks this transform and its descendants stale. A stale transform's descendants are
    /// all stale already (one becomes fresh only after its parent), so the walk stops there.
    void markWorldStale();
    const Matrix4& worldMatrix() const;
    const Quaternion& worldRotation() const;
    const Matrix4& inverseWorldMatrix() const;

    Vector3 localPosition_{0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint32_t version_ = 0;
    uint32_t hierarchyVersion_ = 0;
    uint32_t worldVersion_ = 0;
    // The caches; `staleness_` holds which of them must be recomputed.
    enum Stale : uint8_t { kMatrixStale = 1, kRotationStale = 2, kInverseStale = 4, kAllStale = 7 };
    mutable uint8_t staleness_ = kAllStale;
    mutable Quaternion worldRotation_{1, 0, 0, 0};
    mutable Matrix4 worldMatrix_{1};
    mutable Matrix4 inverseWorldMatrix_{1};
};

}  // namespace ragbox
