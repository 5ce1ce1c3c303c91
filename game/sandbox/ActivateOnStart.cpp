/*
 * Opens a one-time gate by switching its collider and two objects, then removing itself, all
 * inside reportMissing.
 */
#include "game/sandbox/ActivateOnStart.h"

#include "game/library/spawning/ReportMissing.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider.h"

namespace ragbox {

void ActivateOnStart::GameStart() {
    reportMissing(*this, [this] {
        require(col, "col").setEnabled(false);
        require(Object1, "Object1").setActive(true);
        require(Object2, "Object2").setActive(true);
        // Removal comes last, after the three references have been used, since the gate's own
        // object carries this behaviour.
        destroy(gameObject());
    });
}

void ActivateOnStart::describe(TypeBuilder<ActivateOnStart>& t) {
    t.field("Object1", &ActivateOnStart::Object1)
        .field("Object2", &ActivateOnStart::Object2)
        .field("col", &ActivateOnStart::col)
        .op("GameStart", &ActivateOnStart::GameStart);
}

}  // namespace ragbox
