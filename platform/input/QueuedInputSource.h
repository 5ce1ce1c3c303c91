#pragma once
// A source that others report into between frames: the window's event pump, on-screen
// sticks and buttons drawn by the UI.
#include "platform/input/InputFrame.h"
#include "platform/input/InputSource.h"

namespace ragbox {

/// Collects events as they happen and hands them all to Input at the next frame's poll, in
/// the order they were reported.
class QueuedInputSource : public InputSource {
public:
    /// Where events are reported; it has no frame time of its own.
    InputFrame& pending() { return pending_; }
    /// Hands over everything reported since the previous poll.
    void poll(InputFrame& frame) override;

private:
    InputFrame pending_;
};

}  // namespace ragbox
