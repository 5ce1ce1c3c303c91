#pragma once
// Drops a copy of a template at its own position, world-aligned, every `delay` seconds for
// as long as it exists; the first copy comes one `delay` after the start step. A missing
// template ends the chain of delayed calls (logged once).
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class SpawnObjects : public Behaviour {
public:
    /// The template copied (required).
    Ref<GameObject> objectToSpawn;
    /// Seconds of game time between copies.
    float delay = 1;

    void onStart() override;
    /// Copies the template and schedules the next copy ("Spawn").
    void Spawn();
    static void describe(TypeBuilder<SpawnObjects>& t);
};

}  // namespace ragbox
