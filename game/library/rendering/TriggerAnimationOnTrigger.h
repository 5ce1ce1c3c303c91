#pragma once
// Fires animator trigger parameters as colliders enter and leave its trigger volume (any
// collider; no tag filter). `animator` defaults to the own animator at the start step; with
// neither, the start step logs "No animator component on this script!" about this object.
// A parameter name left unset (null in the scene) is not sent; an empty name is set and is
// sent as it is.
#include <optional>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class TriggerAnimationOnTrigger : public Behaviour {
public:
    static constexpr const char* kNoAnimatorLine = "No animator component on this script!";

    /// The animator triggered; the own animator when empty at the start step.
    Ref<Animator> animator;
    /// Trigger fired when a collider enters (not sent when unset).
    std::optional<std::string> onVolumeEnterParameterName;
    /// Trigger fired when a collider leaves (not sent when unset).
    std::optional<std::string> onVolumeExitParameterName;

    void onStart() override;
    void onTriggerEntered(Collider& other) override;
    void onTriggerExited(Collider& other) override;
    static void describe(TypeBuilder<TriggerAnimationOnTrigger>& t);

private:
    void fire(const std::optional<std::string>& parameter);
};

}  // namespace ragbox
