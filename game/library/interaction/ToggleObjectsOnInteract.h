#pragma once
// An interactable switch: each "InteractEvent" flips `activeNow` and sets every object of
// `objectsToToggle` active or inactive to match, so the first interaction switches them on
// and the second off again, whatever state the scene gave them.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class ToggleObjectsOnInteract : public Behaviour {
public:
    /// Objects switched on and off together.
    std::vector<Ref<GameObject>> objectsToToggle;
    /// Their current state (internal state).
    bool activeNow = false;

    void InteractEvent();

    static void describe(TypeBuilder<ToggleObjectsOnInteract>& t);
};

}  // namespace ragbox
