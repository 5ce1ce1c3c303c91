#pragma once
// Copies a template at its own position and rotation in every frame in which the touch-input
// button `buttonName` goes down.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class SpawnOnButton : public Behaviour {
public:
    /// The template copied (required when the button goes down).
    Ref<GameObject> objectToSpawn;
    /// The virtual button that spawns.
    std::string buttonName = "Fire1";

    void onFrame() override;
    static void describe(TypeBuilder<SpawnOnButton>& t);
};

}  // namespace ragbox
