#pragma once
// Anything that produces input: a device, an on-screen control, a script.
#include "platform/input/InputFrame.h"

namespace ragbox {

struct Bindings;

/// Input polls every source once at the very start of each frame, in the order they were
/// added. A source reports what happened since its previous poll through the frame's calls;
/// it never reads or writes Input's state itself, so a device source written later (keyboard,
/// mouse, controller, touch from the window's event pump) needs nothing more than this.
class InputSource {
public:
    virtual ~InputSource();

    /// Reports the events of the frame `frame` describes (its index and unscaled time).
    virtual void poll(InputFrame& frame) = 0;
    /// The bindings changed while the game runs (a rebinding); a device source that maps its
    /// controls itself (a controller's buttons) takes them from here on.
    virtual void bindingsChanged(const Bindings&) {}
};

}  // namespace ragbox
