#pragma once
// Marks the ground under the player's movement controller as concrete while the controller's
// collider is inside this trigger volume, so it plays concrete instead of grass footsteps.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class PlayerMovement;

class ConcreteZone : public Behaviour {
public:
    /// The controller told that it stands on concrete; required.
    Ref<PlayerMovement> Char;

    void onTriggerEntered(Collider& other) override;
    void onTriggerExited(Collider& other) override;
    static void describe(TypeBuilder<ConcreteZone>& t);

private:
    /// Whether `other` carries the controller (matched by the name of its object).
    bool isController(const Collider& other) const;
};

}  // namespace ragbox
