#include "platform/physics/BodySync.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TransformWalk.h"

namespace ragbox {
namespace {

bool sameScale(const Vector3& a, const Vector3& b) {
    return glm::all(glm::lessThan(glm::abs(a - b), Vector3(1e-6f)));
}

}  // namespace

TransformWalk BodySync::walkBody(const Rigidbody& body) {
    const Rigidbody* parent = body.parentBody_;
    return parent ? walkTransforms(*body.transform_, parent->transform_, parent->syncHash_)
                  : walkTransforms(*body.transform_, nullptr, 0);
}

void BodySync::add(Rigidbody& body) {
    body.listIndex_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&body);
    linksDirty_ = true;
}

void BodySync::remove(Rigidbody& body) {
    bodies_.erase(bodies_.begin() + body.listIndex_);
    for (size_t i = body.listIndex_; i < bodies_.size(); ++i)
        bodies_[i]->listIndex_ = static_cast<int>(i);
    body.listIndex_ = -1;
    linksDirty_ = true;
}

void BodySync::refreshLinks() {
    linksDirty_ = false;
    for (Rigidbody* body : bodies_) body->parentBody_ = nullptr;
    for (Rigidbody* body : bodies_) linkBody(*body);
    std::stable_sort(bodies_.begin(), bodies_.end(),
                     [](const Rigidbody* a, const Rigidbody* b) { return a->depth_ < b->depth_; });
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->listIndex_ = static_cast<int>(i);
    pack();
}

// New links change what the hashes stop at, so no verdict is kept across a packing.
void BodySync::pack() {
    packed_.resize(bodies_.size());
    for (size_t i = 0; i < bodies_.size(); ++i) {
        const Rigidbody& body = *bodies_[i];
        packed_[i] = Packed{
            .bullet = body.body_.get(),
            .transform = body.transform_,
            .object = &body.gameObject(),
            .parentIndex = body.parentBody_ ? body.parentBody_->listIndex_ : -1,
            .layer = body.layer_,
            .writtenStep = body.writtenStep_,
            .unchangedWorldVersion = 0,
            .unchangedKept = false,
        };
    }
}

void BodySync::linkBody(Rigidbody& body) {
    body.depth_ = 0;
    for (Transform* t = body.transform_->parent(); t; t = t->parent()) {
        ++body.depth_;
        Rigidbody* candidate = t->gameObject().getComponent<Rigidbody>();
        if (!body.parentBody_ && candidate && candidate->world_ == &world_)
            body.parentBody_ = candidate;
    }
    body.structureHash_ = walkBody(body).structure;
}

void BodySync::beforeStep() {
    if (linksDirty_) refreshLinks();
    bool structureChanged = false;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Packed& packed = packed_[i];
        if (packed.layer != packed.object->layer()) reinsert(*bodies_[i]);
        if (packed.unchangedKept &&
            packed.transform->worldVersion() == packed.unchangedWorldVersion)
            continue;
        Rigidbody* body = bodies_[i];
        TransformWalk walk = walkBody(*body);
        if (walk.structure != body->structureHash_ || (body->parentBody_ && !walk.reachedStop)) {
            structureChanged = true;
        }
        if (walk.state == body->syncHash_) {
            // An awake simulated body is written back after this step, which would drop the
            // verdict at once; keeping it would only cost the world matrix.
            if (body->isKinematic_ || !packed.bullet->isActive()) keepUnchanged(packed);
            continue;
        }
        packed.unchangedKept = false;
        readFromTransform(*body);
        body->syncHash_ = walk.state;
    }
    // Hashes taken with stale links differ next step, which re-reads those bodies once.
    if (structureChanged) refreshLinks();
}

void BodySync::keepUnchanged(Packed& packed) {
    // The world version only goes up from a transform with a fresh world matrix, so the
    // matrix is made fresh first; from then on any write on the chain (here, above, or the
    // parent body's write-back), and any re-parenting, moves the version on.
    packed.transform->localToWorldMatrix();
    packed.unchangedWorldVersion = packed.transform->worldVersion();
    packed.unchangedKept = true;
}

void BodySync::readFromTransform(Rigidbody& body) {
    const Rigidbody* parent = body.parentBody_;
    WorldPlacement placement =
        parent ? worldPlacementBelow(*body.transform_, *parent->transform_, parent->placement_)
               : worldPlacement(*body.transform_);
    bool rescaled = !sameScale(placement.scale, body.placement_.scale);
    // A hash can change without the pose changing (links refreshed, a write of the same
    // value); such a body stays asleep where it is.
    bool moved = rescaled || !nearlySame(placement.pose, body.placement_.pose);
    body.placement_ = placement;
    if (!moved) return;
    if (rescaled) world_.colliders().rescale(body);
    // Bullet wants the pose of the centre of mass, so the mass frame is applied here and taken off
    // again in `writeToTransform`.
    btTransform target = bt::toBt(placement.pose * body.massFrame());
    btRigidBody& bullet = *body.body_;
    // A kinematic body gets only its new transform, leaving Bullet the old one to derive a
    // velocity from. A dynamic body is teleported, so its interpolation state moves too.
    if (body.isKinematic_) {
        bullet.setWorldTransform(target);
    } else {
        bullet.setCenterOfMassTransform(target);
    }
    // A sleeping body would otherwise not react to its new place.
    bullet.activate(true);
}

void BodySync::afterStep(uint32_t step) {
    if (linksDirty_) {
        afterStepByBody(step);
        return;
    }
    // The same decision as afterStepByBody, read from the packed records first, so that a
    // sleeping body whose parent did not move costs one look at its Bullet body.
    for (size_t i = 0; i < bodies_.size(); ++i) {
        int parent = packed_[i].parentIndex;
        bool parentMoved = parent >= 0 && packed_[parent].writtenStep == step;
        if (!parentMoved && !packed_[i].bullet->isActive()) continue;
        Rigidbody& body = *bodies_[i];
        if (!body.isKinematic_) writeToTransform(body, step);
    }
}

void BodySync::afterStepByBody(uint32_t step) {
    for (Rigidbody* body : bodies_) {
        if (body->isKinematic_) continue;
        const Rigidbody* parent = body->parentBody_;
        bool parentMoved = parent && parent->writtenStep_ == step;
        if (body->body_->isActive() || parentMoved) writeToTransform(*body, step);
    }
}

void BodySync::writeToTransform(Rigidbody& body, uint32_t step) {
    Pose bodyPose = bt::fromBt(body.body_->getWorldTransform());
    const BodyShape& shape = body.shape_;
    Pose objectPose =
        shape.massFrameIsIdentity() ? bodyPose : bodyPose * shape.massFrame().inverse();
    Transform& transform = *body.transform_;
    Transform* parentTransform = transform.parent();
    Pose local = objectPose;
    if (parentTransform) {
        const Rigidbody* parent = body.parentBody_;
        WorldPlacement above =
            !parent ? worldPlacement(*parentTransform)
            : parent->transform_ == parentTransform
                ? parent->placement_
                : worldPlacementBelow(*parentTransform, *parent->transform_, parent->placement_);
        local = above.localOf(objectPose);
    }
    transform.setLocalPosition(local.position);
    transform.setLocalRotation(local.rotation);
    body.placement_.pose = objectPose;
    body.writtenStep_ = step;
    body.syncHash_ = walkBody(body).state;
    if (!linksDirty_) {
        Packed& packed = packed_[body.listIndex_];
        packed.writtenStep = step;
        packed.unchangedKept = false;
    }
}

void BodySync::reinsert(Rigidbody& body) {
    body.layer_ = body.gameObject().layer();
    if (!linksDirty_) packed_[body.listIndex_].layer = body.layer_;
    body.removeFromWorld();
    body.addToWorld();
}

void BodySync::refilter() {
    for (Rigidbody* body : bodies_) reinsert(*body);
}

}  // namespace ragbox
