#pragma once
// Whenever it is enabled, sets another behaviour's enabled state.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class manageScript : public Behaviour {
public:
    /// The behaviour to switch.
    Ref<Behaviour> Behavior;
    /// Its enabled state to set.
    bool Enable = false;

    void onEnable() override;
    static void describe(TypeBuilder<manageScript>& t);
};

}  // namespace ragbox
