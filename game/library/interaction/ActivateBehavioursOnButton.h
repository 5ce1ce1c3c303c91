#pragma once
// Keeps a list of behaviours enabled while a button is held, and disables them all once when
// it is let go.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class ActivateBehavioursOnButton : public Behaviour {
public:
    /// Enabled while the button is held.
    std::vector<Ref<Behaviour>> componentsToActivate;
    /// Virtual button held to enable them.
    std::string buttonName = "Fire1";
    /// They are enabled now (internal state).
    bool componentsActive = false;

    void onFrame() override;

    static void describe(TypeBuilder<ActivateBehavioursOnButton>& t);
};

}  // namespace ragbox
