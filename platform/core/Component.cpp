/*
 * Reaches a component's surroundings through owner_, which is dereferenced unchecked, so these
 * methods need a component that is already attached.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace ragbox {

Transform& Component::transform() const {
    return owner_->transform();
}
Scene& Component::scene() const {
    return owner_->scene();
}
Engine& Component::engine() const {
    return owner_->scene().engine();
}
Log& Component::log() const {
    return engine().log();
}
const std::string& Component::name() const {
    return owner_->name();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // The flag changes before the scene is told, so code run by that notice already sees the new
    // state.
    enabled_ = enabled;
    owner_->scene().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy();
}

}  // namespace ragbox
