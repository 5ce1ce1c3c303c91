#pragma once
// A thruster: once triggered it pushes its rigid body every frame tick along the switched-on
// axes of its own object. The push is per frame, not per physics tick, so a faster frame
// rate pushes harder; nothing switches it off again.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Rigidbody;

class boost : public Behaviour {
public:
    /// The body that is pushed.
    Ref<Rigidbody> rigid;
    /// The force along each switched-on axis is `thrust` × 100.
    float thrust = 0;
    /// Push along the object's up, forward and right axis.
    bool greenArrow = false;
    bool blueArrow = false;
    bool redArrow = false;
    /// The thruster is firing.
    bool Triggered = false;

    /// Starts the thruster for good.
    void trigger();

    void onFrame() override;
    static void describe(TypeBuilder<boost>& t);

private:
    Vector3 force() const;
};

}  // namespace ragbox
