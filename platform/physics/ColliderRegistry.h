#pragma once
// Where each collider of a world lives: inside a rigid body's shape, or as its own Bullet
// object (static geometry, trigger volumes, controller capsules). Keeps those objects where
// their transforms are, and moves colliders between bodies when bodies come and go.
#include <cstdint>
#include <vector>

namespace ragbox {

class Collider;
class PhysicsWorld;
class Rigidbody;

class ColliderRegistry {
public:
    explicit ColliderRegistry(PhysicsWorld& world) : world_(world) {}

    /// A collider entering the world (its shape is built here).
    void add(Collider& collider);
    /// A collider leaving the world; the other sides of its contacts hear that they ended.
    void remove(Collider& collider);
    /// A collider whose shape must be rebuilt (size or scale changed); contacts are kept.
    void rebuild(Collider& collider);
    /// Moves colliders under `body` that now belong to it into its shape.
    void adopt(Rigidbody& body);
    /// Re-homes every collider of `body`, which has left the world.
    void release(Rigidbody& body);
    /// Rebuilds every collider of `body` after its scale changed.
    void rescale(Rigidbody& body);
    /// Mirrors moved static colliders, child colliders and trigger volumes into Bullet.
    void beforeStep();
    /// Re-applies the collision matrix to every standalone object.
    void refilter();
    /// A standalone collider's object was moved by its own code (a controller's move).
    void moved(Collider& collider);

    /// Colliders with their own Bullet object.
    const std::vector<Collider*>& standalone() const { return standalone_; }

private:
    enum Slot : int { kNone = 0, kStandalone = 1, kChild = 2 };

    Rigidbody* owningBody(const Collider& collider) const;
    void buildShape(Collider& collider);
    void attach(Collider& collider);
    void detach(Collider& collider);
    void makeStandalone(Collider& collider);
    void insertObject(Collider& collider);
    void placeStandalone(Collider& collider);
    uint64_t hashOf(const Collider& collider) const;
    void syncStandalone(Collider& collider);
    /// Gives a standalone collider the shape of its new scale without leaving the world;
    /// false when only a rebuild is sound.
    bool resizeInPlace(Collider& collider);
    void syncChild(Collider& collider);
    void listAdd(std::vector<Collider*>& list, Collider& collider, int slot);
    void listRemove(std::vector<Collider*>& list, Collider& collider);

    PhysicsWorld& world_;
    std::vector<Collider*> standalone_;
    std::vector<Collider*> children_;
    std::vector<Collider*> changed_;  // scratch, reused every step
};

}  // namespace ragbox
