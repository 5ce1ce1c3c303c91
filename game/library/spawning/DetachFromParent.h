#pragma once
// At the start step makes its own scene object a root object, keeping its world pose.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class DetachFromParent : public Behaviour {
public:
    void onStart() override;
    static void describe(TypeBuilder<DetachFromParent>& t);
};

}  // namespace ragbox
