#pragma once
// Mirrors rigid bodies and their transforms. Before a step, bodies whose transform changed
// (a script or the animation moved it, or an ancestor moved) are placed in Bullet: kinematic
// bodies as their next target, simulated ones as a teleport. After a step, simulated bodies
// that moved write their pose back, parents before children, so nested ragdoll parts land
// where Bullet has them. A body whose hash was found unchanged costs one world-version
// comparison until its transform's world may have moved.
#include <cstdint>
#include <vector>

#include "platform/physics/TransformWalk.h"

class btRigidBody;

namespace ragbox {

class GameObject;
class PhysicsWorld;
class Rigidbody;
class Transform;

class BodySync {
public:
    explicit BodySync(PhysicsWorld& world) : world_(world) {}

    void add(Rigidbody& body);
    void remove(Rigidbody& body);
    /// Parent links and the parents-first order are recomputed before the next use.
    void markLinksDirty() { linksDirty_ = true; }

    void beforeStep();
    void afterStep(uint32_t step);
    /// Re-applies the collision matrix to every body.
    void refilter();

    const std::vector<Rigidbody*>& bodies() const { return bodies_; }

private:
    /// What the passes over every body read first, beside bodies_ and in its order, so that
    /// a body at rest costs a look at its transform, object and Bullet body and no more.
    /// Valid while the links are not dirty; the layer and step copied here stay the
    /// Rigidbody's too, which the next packing starts from.
    struct Packed {
        btRigidBody* bullet;
        Transform* transform;
        GameObject* object;
        int parentIndex;
        int layer;
        uint32_t writtenStep;
        // The world version when the hash was last found unchanged; while it holds, the
        // hash would compare equal again.
        uint32_t unchangedWorldVersion;
        bool unchangedKept;
    };
    /// Hashes of the body's chain up to its nearest ancestor body.
    static TransformWalk walkBody(const Rigidbody& body);
    void refreshLinks();
    void pack();
    /// The write-back reading each body, for steps whose links are not yet packed.
    void afterStepByBody(uint32_t step);
    void linkBody(Rigidbody& body);
    /// Remembers that the body's hash matched, for as long as its world version holds.
    static void keepUnchanged(Packed& packed);
    void readFromTransform(Rigidbody& body);
    void writeToTransform(Rigidbody& body, uint32_t step);
    void reinsert(Rigidbody& body);

    PhysicsWorld& world_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Packed> packed_;
    bool linksDirty_ = true;
};

}  // namespace ragbox
