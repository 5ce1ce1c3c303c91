#pragma once
// A conveyor: in every physics step that another collider stays inside this trigger, that
// collider's object is moved along this object's forward axis at `speed`. Put it on an
// object whose collider is a trigger.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class MoveTriggeredObjectForward : public Behaviour {
public:
    /// Units per second along the own forward axis.
    float speed = 1;

    void onTriggerStay(Collider& other) override;
    static void describe(TypeBuilder<MoveTriggeredObjectForward>& t);
};

}  // namespace ragbox
