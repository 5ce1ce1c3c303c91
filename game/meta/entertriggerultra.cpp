/*
 * Filters trigger callbacks by tag and passes the matching ones on as events.
 */
#include "game/meta/entertriggerultra.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider.h"

namespace ragbox {

bool entertriggerultra::matches(const Collider& other) const {
    // Tags holds one tag, compared whole and case-sensitively: "Player" does not match "player".
    // Entering and leaving share this test.
    return Tags.empty() || other.gameObject().tag() == Tags;
}

void entertriggerultra::onTriggerEntered(Collider& other) {
    if (matches(other)) OnEnterVolume.invoke();
}

void entertriggerultra::onTriggerExited(Collider& other) {
    if (matches(other)) OnExitVolume.invoke();
}

void entertriggerultra::describe(TypeBuilder<entertriggerultra>& t) {
    t.field("OnEnterVolume", &entertriggerultra::OnEnterVolume)
        .field("OnExitVolume", &entertriggerultra::OnExitVolume)
        .field("Tags", &entertriggerultra::Tags);
}

}  // namespace ragbox
