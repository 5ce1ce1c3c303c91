/*
 * Stores a local pose and derives world values from the parent chain on demand. World-space
 * setters convert their input into the parent's space and end in the local setters, which refuse
 * non-finite values, store the rest and mark the caches stale. Re-parenting runs through
 * detachFromParent and attachTo, which keep parent_, children_, the stale flags and the hierarchy
 * versions in step, while the scene keeps the list of roots.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"

namespace ragbox {
namespace {

bool finite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace

void Transform::setLocalPosition(const Vector3& position) {
    if (!vec::isFinite(position)) {
        log().error("'" + gameObject().path() + "': refused a non-finite position");
        return;
    }
    localPosition_ = position;
    touch();
}

void Transform::setLocalRotation(const Quaternion& rotation) {
    if (!finite(rotation)) {
        log().error("'" + gameObject().path() + "': refused a non-finite rotation");
        return;
    }
    // Products of rotations slowly lose unit length through rounding, so each stored rotation is
    // brought back to it.
    localRotation_ = rotation::normalized(rotation);
    touch();
}

void Transform::setLocalScale(const Vector3& scale) {
    if (!vec::isFinite(scale)) {
        log().error("'" + gameObject().path() + "': refused a non-finite scale");
        return;
    }
    localScale_ = scale;
    touch();
}

Vector3 Transform::localEulerAngles() const {
    return rotation::toEuler(localRotation_);
}

void Transform::setLocalEulerAngles(const Vector3& degrees) {
    setLocalRotation(rotation::fromEuler(degrees));
}

// worldVersion_ rises once per stale period, not once per write: a second write before any cached
// value is read stops at the first line.
void Transform::markWorldStale() {
    if (staleness_ == kAllStale) return;
    staleness_ = kAllStale;
    ++worldVersion_;
    for (Transform* child : children_) child->markWorldStale();
}

const Matrix4& Transform::worldMatrix() const {
    if (staleness_ & kMatrixStale) {
        // Applied right to left: scale, then rotation, then translation. With scale 2, no rotation
        // and position (5, 0, 0), the local point (1, 0, 0) lands at (7, 0, 0).
        Matrix4 local = glm::translate(Matrix4(1), localPosition_) *
                        glm::mat4_cast(localRotation_) * glm::scale(Matrix4(1), localScale_);
        worldMatrix_ = parent_ ? parent_->worldMatrix() * local : local;
        staleness_ &= ~kMatrixStale;
    }
    return worldMatrix_;
}

const Quaternion& Transform::worldRotation() const {
    if (staleness_ & kRotationStale) {
        worldRotation_ = parent_ ? parent_->worldRotation() * localRotation_ : localRotation_;
        staleness_ &= ~kRotationStale;
    }
    return worldRotation_;
}

const Matrix4& Transform::inverseWorldMatrix() const {
    if (staleness_ & kInverseStale) {
        inverseWorldMatrix_ = glm::inverse(worldMatrix());
        staleness_ &= ~kInverseStale;
    }
    return inverseWorldMatrix_;
}

Matrix4 Transform::localToWorldMatrix() const {
    return worldMatrix();
}

Matrix4 Transform::worldToLocalMatrix() const {
    return inverseWorldMatrix();
}

// Needs only the parent's matrix, so reading a position leaves this transform's own matrix cache
// untouched.
Vector3 Transform::position() const {
    return parent_ ? Vector3(parent_->worldMatrix() * Vector4(localPosition_, 1)) : localPosition_;
}

void Transform::setPosition(const Vector3& position) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    return worldRotation();
}

void Transform::setRotation(const Quaternion& rotation) {
    // World rotation is parent * local, so the local one is the parent's inverse * world, in that
    // order.
    setLocalRotation(parent_ ? rotation::inverse(parent_->rotation()) * rotation : rotation);
}

Vector3 Transform::eulerAngles() const {
    return rotation::toEuler(rotation());
}

void Transform::setEulerAngles(const Vector3& degrees) {
    setRotation(rotation::fromEuler(degrees));
}

// The position depends on the parent alone, so the rotation set afterwards does not disturb it.
// Each half is checked separately, so one may be refused while the other is applied.
void Transform::setPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    setPosition(position);
    setRotation(rotation);
}

// Multiplies scales component by component up the chain without regard to rotation: a parent of
// (2, 1, 1) and a local (3, 1, 1) give (6, 1, 1).
Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vector3 Transform::forward() const {
    return rotation() * axis::forward;
}
Vector3 Transform::right() const {
    return rotation() * axis::right;
}
Vector3 Transform::up() const {
    return rotation() * axis::up;
}

void Transform::setForward(const Vector3& direction) {
    setRotation(rotation::lookRotation(direction, axis::up));
}

void Transform::lookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 direction = worldPoint - position();
    // A target at nearly the same place gives no usable direction, so the rotation is left as it
    // is.
    if (glm::length(direction) < 1e-6f) return;
    setRotation(rotation::lookRotation(direction, worldUp));
}

// Multiplying on the right turns about the object's own axes; multiplying the world rotation on
// the left turns about the world axes.
void Transform::rotate(const Vector3& eulerDegrees, Space relativeTo) {
    Quaternion turn = rotation::fromEuler(eulerDegrees);
    if (relativeTo == Space::Self) {
        setLocalRotation(localRotation_ * turn);
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::rotate(const Vector3& axisVector, float degrees, Space relativeTo) {
    Quaternion turn = rotation::angleAxis(degrees, axisVector);
    if (relativeTo == Space::Self) {
        setLocalRotation(localRotation_ * turn);
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::rotateAround(const Vector3& point, const Vector3& axisVector, float degrees) {
    Quaternion turn = rotation::angleAxis(degrees, axisVector);
    // Turns the offset from the point, not the position itself: point (1, 0, 0), position (3, 0,
    // 0) and half a turn about y take the offset from (2, 0, 0) to (-2, 0, 0), so the position
    // becomes (-1, 0, 0).
    setPosition(point + turn * (position() - point));
    setRotation(turn * rotation());
}

// In Self space the delta is only rotated, so the object's scale does not change the distance
// moved.
void Transform::translate(const Vector3& delta, Space relativeTo) {
    setPosition(position() + (relativeTo == Space::Self ? transformDirection(delta) : delta));
}

Vector3 Transform::transformPoint(const Vector3& localPoint) const {
    return Vector3(worldMatrix() * Vector4(localPoint, 1));
}

Vector3 Transform::inverseTransformPoint(const Vector3& worldPoint) const {
    return Vector3(inverseWorldMatrix() * Vector4(worldPoint, 1));
}

// Uses the rotation alone, so the length is kept whatever the scale; transformVector applies scale
// as well.
Vector3 Transform::transformDirection(const Vector3& localDirection) const {
    return rotation() * localDirection;
}

Vector3 Transform::inverseTransformDirection(const Vector3& worldDirection) const {
    return rotation::inverse(rotation()) * worldDirection;
}

Vector3 Transform::transformVector(const Vector3& localVector) const {
    // A w of 0 drops the translation but keeps rotation and scale.
    return Vector3(worldMatrix() * Vector4(localVector, 0));
}

Vector3 Transform::inverseTransformVector(const Vector3& worldVector) const {
    return Vector3(inverseWorldMatrix() * Vector4(worldVector, 0));
}

Transform* Transform::child(int index) const {
    return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

int Transform::siblingIndex() const {
    if (!parent_) return scene().rootIndex(gameObject());
    auto& list = parent_->children_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) {
        scene().setRootIndex(gameObject(), index);
        return;
    }
    // Saved first because detaching clears parent_. The index counts among the remaining siblings:
    // moving A to 1 in A, B, C gives B, A, C.
    Transform* parent = parent_;
    detachFromParent();
    attachTo(parent, index);
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->isChildOf(*this))) {
        log().error("'" + gameObject().path() + "': refused to parent it under its own descendant");
        return;
    }
    if (parent && &parent->gameObject().scene() != &gameObject().scene()) {
        log().error("'" + gameObject().path() + "': refused a parent from another scene");
        return;
    }
    // The world pose must be read before detaching, since afterwards it would be derived without
    // the old parent.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    bool wasRoot = parent_ == nullptr;
    detachFromParent();
    if (wasRoot) scene().removeRoot(gameObject());
    if (parent) {
        attachTo(parent, parent->childCount());
    } else {
        scene().addRoot(gameObject());
    }
    if (worldPositionStays) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1);
        // Dividing by the magnitude, held at 1e-9 or more, avoids division by zero, and the sign
        // is put back after. World 6 under parent -2 gives 6 / 2 * -1 = -3, and -3 * -2 is 6
        // again. A parent scale of 0 gives a local scale of 0.
        setLocalScale(worldScale / glm::max(glm::abs(parentScale), Vector3(1e-9f)) *
                      glm::sign(parentScale));
    }
    // Attaching does not raise version_, so without this a move that keeps the local pose would
    // leave it unchanged.
    touch();
    gameObject().refreshActiveInHierarchy();
}

// Each setParent call erases the child from children_, which is what ends the loop; iterating over
// the vector instead would break as it shrinks.
void Transform::detachChildren() {
    while (!children_.empty()) children_.back()->setParent(nullptr, true);
}

// Takes one name per level: "Arm/Hand" looks for "Arm" here, then "Hand" below it. Among equal
// names the first child wins and there is no going back, so a "Hand" under a second "Arm" is not
// found. An empty path returns this transform.
Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* c : current->children_) {
            if (c->gameObject().name() == segment) {
                next = c;
                break;
            }
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Starts at the parent, so a transform is not its own child; setParent therefore tests for itself
// separately.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = parent_; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

// Expects a transform already detached, as it does not remove it from a former parent's list. An
// index out of range is clamped to the nearest end.
void Transform::attachTo(Transform* parent, int index) {
    markWorldStale();
    parent_ = parent;
    index = std::clamp(index, 0, parent->childCount());
    parent->children_.insert(parent->children_.begin() + index, this);
    // Must follow the assignment of parent_, so that the new ancestors are counted too.
    hierarchyChanged();
}

void Transform::hierarchyChanged() {
    for (Transform* t = this; t; t = t->parent_) ++t->hierarchyVersion_;
}

void Transform::detachFromParent() {
    if (!parent_) return;
    // Must run while parent_ is still set, or the old ancestors would not learn that their subtree
    // changed.
    hierarchyChanged();
    // Destroys and abandoned loads take the last child first; finding it at once keeps taking
    // apart a parent of many children linear.
    auto& list = parent_->children_;
    list.erase(list.back() == this ? list.end() - 1 : std::find(list.begin(), list.end(), this));
    parent_ = nullptr;
    markWorldStale();
}

}  // namespace ragbox
