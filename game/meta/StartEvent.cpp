/*
 * Starts a coroutine that suspends until the end of the frame and then invokes the event, once per
 * start.
 */
#include "game/meta/StartEvent.h"

#include "platform/core/TypeBuilder.h"

namespace ragbox {

void StartEvent::onStart() {
    startRoutine("RaiseAtEndOfFrame", RaiseAtEndOfFrame());
}

Routine StartEvent::RaiseAtEndOfFrame() {
    co_await wait::endOfFrame();
    Event.invoke();
}

void StartEvent::describe(TypeBuilder<StartEvent>& t) {
    t.field("Event", &StartEvent::Event)
        .routine("RaiseAtEndOfFrame", &StartEvent::RaiseAtEndOfFrame);
}

}  // namespace ragbox
