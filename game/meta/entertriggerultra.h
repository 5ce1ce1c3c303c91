#pragma once
// A trigger volume's events: raised when a collider with the given tag (any collider when no
// tag is set) enters or leaves.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class entertriggerultra : public Behaviour {
public:
    /// Raised when a matching collider enters.
    Event OnEnterVolume;
    /// Raised when a matching collider leaves.
    Event OnExitVolume;
    /// Tag filter; empty (unset) matches every collider.
    std::string Tags;

    void onTriggerEntered(Collider& other) override;
    void onTriggerExited(Collider& other) override;
    static void describe(TypeBuilder<entertriggerultra>& t);

private:
    bool matches(const Collider& other) const;
};

}  // namespace ragbox
