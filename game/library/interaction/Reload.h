#pragma once
// Reloads the current scene five seconds of game time after its start step.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Reload : public Behaviour {
public:
    void onStart() override;
    /// Reloads the current scene (at the end of this frame).
    void ReloadNow();

    static void describe(TypeBuilder<Reload>& t);
};

}  // namespace ragbox
