/*
 * Ties controller bones to transforms by shared index: bind() looks them up and records their rest
 * pose, and write() copies pose entries to those still there.
 */
#include "platform/animation/BoneBinding.h"

namespace ragbox {

void BoneBinding::bind(Transform& root, const AnimatorController& controller) {
    bones_.clear();
    missing_.clear();
    rest_.assign(controller.bones().size(), BonePose{});
    for (size_t i = 0; i < controller.bones().size(); ++i) {
        const AnimatedBone& bone = controller.bones()[i];
        Transform* found = root.find(bone.path);
        if (!found)
            missing_.push_back(bone.path);
        else
            rest_[i] = {found->localRotation(), found->localPosition()};
        // Missing bones get an entry too, so that bones_[i], rest_[i] and pose[i] mean the same
        // bone.
        bones_.push_back({Ref<Transform>(found), bone.rotation, bone.position});
    }
    // Set even with bones missing, so the animator does not search again every frame.
    bound_ = true;
}

void BoneBinding::write(const SkeletonPose& pose) const {
    for (size_t i = 0; i < bones_.size(); ++i) {
        Transform* transform = bones_[i].transform.get();
        if (!transform) continue;
        if (bones_[i].rotation) transform->setLocalRotation(pose[i].rotation);
        if (bones_[i].position) transform->setLocalPosition(pose[i].position);
    }
}

}  // namespace ragbox
