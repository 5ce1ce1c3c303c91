#pragma once
// Counts game time across runs: the start step loads the seconds stored under "Timer" (0 when
// absent), every frame adds the frame's game time (so it stands still at time scale 0), and
// the destroy step stores the total and makes it durable at once. The GUI pass shows it.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class SelfSavingTimer : public Behaviour {
public:
    /// The settings key of the accumulated seconds.
    static constexpr const char* kKey = "Timer";

    /// Accumulated seconds of game time, over every run. (Hides Behaviour::time(); the
    /// clock is reached as Behaviour::time() here.)
    float time = 0;

    void onStart() override;
    void onFrame() override;
    void onGui() override;
    void onDestroy() override;
    static void describe(TypeBuilder<SelfSavingTimer>& t);
};

}  // namespace ragbox
