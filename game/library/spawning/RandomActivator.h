#pragma once
// Activates one object picked at random from `OBJs` at the start step; nothing is
// deactivated, so the others keep whatever state the scene gave them.
//
// An empty `OBJs` offers nothing to pick: nothing is activated and the engine logs
// "RandomActivator on '...': no entries in 'OBJs'" once, the way a missing reference is
// reported; a picked entry that is empty is reported as a missing reference.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class RandomActivator : public Behaviour {
public:
    /// The objects picked from, uniformly.
    std::vector<Ref<GameObject>> OBJs;

    void onStart() override;
    static void describe(TypeBuilder<RandomActivator>& t);
};

}  // namespace ragbox
