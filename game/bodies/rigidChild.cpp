/*
 * Writes one kinematic flag to a cached list of rigid bodies, which is rebuilt when the
 * transform's hierarchy version changes.
 */
#include "game/bodies/rigidChild.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Rigidbody.h"

namespace ragbox {

void rigidChild::SetKinematic(bool newValue) {
    for (const Ref<Rigidbody>& body : bodies()) {
        // A cached reference can come back null, so each one is checked before use.
        if (Rigidbody* live = body.get()) live->setIsKinematic(newValue);
    }
}

const std::vector<Ref<Rigidbody>>& rigidChild::bodies() {
    uint32_t version = transform().hierarchyVersion();
    // The flag is needed because a real version 0 would match the initial bodiesVersion_.
    if (bodiesGathered_ && version == bodiesVersion_) return bodies_;
    bodies_.clear();
    for (Rigidbody* body : gameObject().getComponentsInChildren<Rigidbody>())
        bodies_.emplace_back(body);
    bodiesVersion_ = version;
    bodiesGathered_ = true;
    return bodies_;
}

void rigidChild::describe(TypeBuilder<rigidChild>& t) {
    t.op("SetKinematic", &rigidChild::SetKinematic);
}

}  // namespace ragbox
