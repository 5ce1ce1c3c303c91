#pragma once
// Keeps the object's world orientation fixed while its position stays free: the rotation at
// the start step is restored in every late frame tick, even when a parent turns.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class MaintainOrientation : public Behaviour {
public:
    /// The world rotation captured at the start step (internal state).
    Quaternion originalRotation{1, 0, 0, 0};

    void onStart() override;
    void onLateFrame() override;
    static void describe(TypeBuilder<MaintainOrientation>& t);
};

}  // namespace ragbox
