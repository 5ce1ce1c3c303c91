/*
 * Records a subtree as a flat list of local poses, each with a reference to its transform, and
 * writes them back or compares them entry by entry. Local values make the order of restoring
 * parents and children irrelevant.
 */
#include "game/sandbox/PoseSnapshot.h"

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {

PoseSnapshot::PoseSnapshot(GameObject& root) {
    std::vector<GameObject*> subtree;
    root.collectSubtree(subtree);
    for (GameObject* object : subtree) {
        const Transform& t = object->transform();
        poses_.push_back({Ref<Transform>(object->transform()), t.localPosition(), t.localRotation(),
                          t.localScale()});
    }
}

void PoseSnapshot::restore() const {
    for (const Entry& entry : poses_) {
        Transform* t = entry.transform.get();
        // Objects destroyed since the recording are skipped; the rest still go back.
        if (!t) continue;
        t->setLocalPosition(entry.position);
        t->setLocalRotation(entry.rotation);
        t->setLocalScale(entry.scale);
    }
    // A second pass, so bodies are stopped and woken only once the whole subtree is in place.
    for (const Entry& entry : poses_) {
        Transform* t = entry.transform.get();
        Rigidbody* body = t ? t->gameObject().getComponent<Rigidbody>() : nullptr;
        if (!body || body->isKinematic()) continue;
        body->setVelocity(Vector3(0));
        body->setAngularVelocity(Vector3(0));
        body->wakeUp();
    }
}

bool PoseSnapshot::sameAs(const PoseSnapshot& other) const {
    if (poses_.size() != other.poses_.size()) return false;
    for (size_t i = 0; i < poses_.size(); ++i) {
        const Entry &a = poses_[i], &b = other.poses_[i];
        if (a.transform.id() != b.transform.id()) return false;
        if (glm::distance(a.position, b.position) > 1e-4f ||
            glm::distance(a.scale, b.scale) > 1e-4f)
            return false;
        // A quaternion and its negative are the same rotation, hence the absolute value. The limit
        // lets through turns of up to about 0.16 degrees.
        if (glm::abs(glm::dot(a.rotation, b.rotation)) < 1 - 1e-6f) return false;
    }
    return true;
}

}  // namespace ragbox
