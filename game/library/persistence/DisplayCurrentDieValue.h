#pragma once
// Reads which face of a die is up and reports when the die comes to rest. Each frame a ray
// goes straight up from the die's centre on `dieValueColliderLayer`; the face collider it
// strikes (one carrying a DieValue) gives `currentValue`, and a miss keeps the last value.
// The first frame the die's rigid body is asleep logs "Die roll complete, die is at rest";
// waking clears `rollComplete`, so every rest is reported once. The rigid body on the own
// object is required.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Rigidbody;

class DisplayCurrentDieValue : public Behaviour {
public:
    /// The line logged once per rest.
    static constexpr const char* kRestLine = "Die roll complete, die is at rest";

    /// Layers the face ray may hit.
    LayerMask dieValueColliderLayer{};
    /// Value of the face that is up.
    int currentValue = 1;
    /// The die has been reported at rest.
    bool rollComplete = false;

    void onFrame() override;
    void onGui() override;
    static void describe(TypeBuilder<DisplayCurrentDieValue>& t);

private:
    void readUpperFace();
    void trackRest(const Rigidbody& body);
};

}  // namespace ragbox
