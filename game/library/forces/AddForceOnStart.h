#pragma once
// Gives its rigid body one push along the object's own forward axis at the start step.
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/physics/ForceMode.h"

namespace ragbox {

class AddForceOnStart : public Behaviour {
public:
    /// Size of the push along the world forward axis of the object.
    float force = 100;
    /// How the push acts on the body.
    ForceMode forceMode = ForceMode::Force;

    void onStart() override;
    static void describe(TypeBuilder<AddForceOnStart>& t);
};

}  // namespace ragbox
