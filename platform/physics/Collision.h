#pragma once
// What a contact callback receives: the other side of the touching pair, how fast the two
// bodies approached before the solver separated them, and up to four contact points.
#include <array>
#include <span>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Types.h"

namespace ragbox {

class Collider;
class Rigidbody;

/// One point of a contact, seen from the receiver.
struct ContactPoint {
    Vector3 point{0};
    /// Unit normal pointing from the other collider towards the receiver.
    Vector3 normal{0, 1, 0};
    /// Distance between the surfaces at the point; negative when they overlap.
    float separation = 0;
};

class Collision {
public:
    /// Bullet keeps at most four points per touching pair.
    static constexpr int kMaxContacts = 4;

    /// The other collider.
    Ref<Collider> collider;
    /// The rigid body of the other collider, if it has one.
    Ref<Rigidbody> rigidbody;
    /// The object carrying the other collider.
    Ref<GameObject> gameObject;
    /// Velocity of the other body minus that of the receiver's body, taken before the solver
    /// resolved the contact (so a box landing at 5 units per second reports 5, not 0).
    Vector3 relativeVelocity{0};

    std::span<const ContactPoint> contacts() const { return {points_.data(), size_t(count_)}; }
    int contactCount() const { return count_; }
    /// Adds a point; points beyond kMaxContacts are dropped.
    void addContact(const ContactPoint& point) {
        if (count_ < kMaxContacts) points_[count_++] = point;
    }

private:
    std::array<ContactPoint, kMaxContacts> points_{};
    int count_ = 0;
};

}  // namespace ragbox
