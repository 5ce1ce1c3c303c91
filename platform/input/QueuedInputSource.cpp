/*
 * Passes the events collected in `pending_` on through a single append.
 */
#include "platform/input/QueuedInputSource.h"

namespace ragbox {

void QueuedInputSource::poll(InputFrame& frame) {
    frame.append(pending_);
}

}  // namespace ragbox
