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

class PhysicsWorld;
class Rigidbody;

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
    /// Hashes of the body's chain up to its nearest ancestor body.
    static TransformWalk walkBody(const Rigidbody& body);
    void refreshLinks();
    /// Packs what the write-back decides on, in the parents-first order.
    void indexWriteBack();
    /// The write-back reading each body, for steps whose links are not yet packed.
    void afterStepByBody(uint32_t step);
    void linkBody(Rigidbody& body);
    /// Remembers that the body's hash matched, for as long as its world version holds.
    static void keepUnchanged(Rigidbody& body);
    void readFromTransform(Rigidbody& body);
    void writeToTransform(Rigidbody& body, uint32_t step);
    void reinsert(Rigidbody& body);

    PhysicsWorld& world_;
    std::vector<Rigidbody*> bodies_;
    // Beside bodies_, valid while the links are not dirty.
    std::vector<btRigidBody*> bullets_;
    std::vector<int> parentIndices_;
    std::vector<uint32_t> writtenSteps_;
    bool linksDirty_ = true;
};

}  // namespace ragbox
