#pragma once
// Switches every rigid body of a ragdoll between kinematic (following its animation) and
// simulated (falling as part of the ragdoll).
#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Rigidbody;

class rigidChild : public Behaviour {
public:
    /// Sets the kinematic flag of the rigid bodies on this object and its active descendants,
    /// in hierarchy order; inactive descendants are left alone.
    void SetKinematic(bool newValue);

    static void describe(TypeBuilder<rigidChild>& t);

private:
    /// The bodies SetKinematic acts on, gathered again only when the subtree has changed: a
    /// hurt human's ragdoll switch repeats in every frame tick.
    const std::vector<Ref<Rigidbody>>& bodies();

    std::vector<Ref<Rigidbody>> bodies_;
    uint32_t bodiesVersion_ = 0;
    bool bodiesGathered_ = false;
};

}  // namespace ragbox
