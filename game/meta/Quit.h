#pragma once
// Quits the application (at the end of the frame, through the engine).
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Quit : public Behaviour {
public:
    /// Asks the engine to quit.
    void QuitGame();
    static void describe(TypeBuilder<Quit>& t);
};

}  // namespace ragbox
