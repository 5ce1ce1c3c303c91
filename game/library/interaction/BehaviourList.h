#pragma once
// The interaction kit switches lists of behaviours (a vehicle's controls, the controls frozen
// while a message box is open) on and off together; entries the scene left empty or that
// have been destroyed are skipped.
#include <vector>

#include "platform/core/Behaviour.h"

namespace ragbox {

inline void setAllEnabled(const std::vector<Ref<Behaviour>>& behaviours, bool enabled) {
    for (const Ref<Behaviour>& behaviour : behaviours) {
        if (Behaviour* target = behaviour.get()) target->setEnabled(enabled);
    }
}

}  // namespace ragbox
