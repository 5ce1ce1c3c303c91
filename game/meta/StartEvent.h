#pragma once
// Raises its event once, at the end of the first frame (after it has been drawn).
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class StartEvent : public Behaviour {
public:
    /// Raised once after the first frame.
    ragbox::Event Event;

    void onStart() override;
    /// The start step: waits for the end of the frame, then raises Event.
    Routine RaiseAtEndOfFrame();
    static void describe(TypeBuilder<StartEvent>& t);
};

}  // namespace ragbox
