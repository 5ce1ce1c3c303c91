#pragma once
// Pauses and resumes game time (the time scale); the physics step is left alone.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Pause : public Behaviour {
public:
    /// Time scale 0.
    void PauseGame();
    /// Time scale 1, also after slow motion.
    void Resume();
    static void describe(TypeBuilder<Pause>& t);
};

}  // namespace ragbox
