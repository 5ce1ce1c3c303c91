#pragma once
// Raises its event on every press of a named key (the input facade reports an unknown name).
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class PressEvent : public Behaviour {
public:
    /// Name of the key, as the input facade names keys ("space", "escape", "p").
    std::string KeyName;
    /// Raised on each press.
    Event OnKeyPress;

    void onFrame() override;
    static void describe(TypeBuilder<PressEvent>& t);
};

}  // namespace ragbox
