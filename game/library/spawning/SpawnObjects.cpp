/*
 * A repeating spawner that renews itself: the start step queues "Spawn" by name, and each run
 * places one copy and then queues the next.
 */
#include "game/library/spawning/SpawnObjects.h"

#include "game/library/spawning/ReportMissing.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void SpawnObjects::onStart() {
    invoke("Spawn", delay);
}

void SpawnObjects::Spawn() {
    reportMissing(*this, [this] {
        spawn(require(objectToSpawn, "objectToSpawn"), transform().position(), kIdentityRotation);
        // Queued after the template lookup, so a failed lookup leaves nothing pending.
        invoke("Spawn", delay);
    });
}

void SpawnObjects::describe(TypeBuilder<SpawnObjects>& t) {
    t.field("objectToSpawn", &SpawnObjects::objectToSpawn)
        .field("delay", &SpawnObjects::delay)
        .op("Spawn", &SpawnObjects::Spawn);
}

}  // namespace ragbox
