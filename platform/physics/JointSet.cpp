/*
 * Keeps a world's joints built and watched around each step: beforeStep makes or remakes
 * constraints, and afterStep retires those Bullet has switched off. A joint that can't be built
 * yet stays listed and is tried again before the next step.
 */
#include "platform/physics/JointSet.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {

void JointSet::add(Joint& joint) {
    joint.listIndex_ = static_cast<int>(joints_.size());
    joints_.push_back(&joint);
}

void JointSet::remove(Joint& joint) {
    if (joint.listIndex_ < 0) return;
    joint.tearDown();
    std::erase(breakable_, &joint);
    // The last joint fills the gap: removing slot 1 of 4 moves slot 3 there. The -1 is written
    // last because the joint may itself be the last one.
    Joint* last = joints_.back();
    joints_[joint.listIndex_] = last;
    last->listIndex_ = joint.listIndex_;
    joints_.pop_back();
    joint.listIndex_ = -1;
}

void JointSet::bodyLeaving(Rigidbody& body) {
    // Copied because tearDown makes the body forget the joint while the loop runs.
    std::vector<Joint*> attached = body.joints_;
    for (Joint* joint : attached) joint->tearDown();
}

void JointSet::beforeStep() {
    for (Joint* joint : joints_) {
        if (joint->constraint_ && joint->builtFor_ != joint->connectedBody.id()) {
            joint->captured_ = false;
            joint->tearDown();
        }
        if (!joint->constraint_ && joint->tryBuild() && std::isfinite(joint->breakForce)) {
            if (std::find(breakable_.begin(), breakable_.end(), joint) == breakable_.end()) {
                breakable_.push_back(joint);
            }
        }
    }
}

void JointSet::afterStep() {
    for (Joint* joint : breakable_) {
        // Bullet disables a constraint whose impulse reached its threshold; broken_ then stops
        // tryBuild from remaking it.
        if (!joint->constraint_ || joint->constraint_->isEnabled()) continue;
        joint->tearDown();
        joint->broken_ = true;
        joint->scene().destroy(*joint);
    }
}

}  // namespace ragbox
