#pragma once
// Destroys its own object when any PlayerHealth runs out. The event is class-wide, so every
// enabled DieOnNoHealth in the scene dies together, whichever health reached 0.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class DieOnNoHealth : public Behaviour {
public:
    void onEnable() override;
    void onDisable() override;

    static void describe(TypeBuilder<DieOnNoHealth>& t);

private:
    void die();
    int healthSubscription_ = 0;
};

}  // namespace ragbox
