#pragma once
// Switches every rigid body of a ragdoll between kinematic (following its animation) and
// simulated (falling as part of the ragdoll).
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class rigidChild : public Behaviour {
public:
    /// Sets the kinematic flag of the rigid bodies on this object and its active descendants,
    /// in hierarchy order; inactive descendants are left alone.
    void SetKinematic(bool newValue);

    static void describe(TypeBuilder<rigidChild>& t);
};

}  // namespace ragbox
