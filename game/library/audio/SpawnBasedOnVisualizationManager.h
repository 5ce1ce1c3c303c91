#pragma once
// SpawnBasedOnAudio over the shared spectrum of VisualizationManager: while band `frequency`
// of the shared buffer exceeds `spawnThreshold`, one copy of `objectTemplate` per frame tick
// appears at the own pose. Needs a VisualizationManager in the scene to see live data.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class SpawnBasedOnVisualizationManager : public Behaviour {
public:
    /// What to spawn.
    Ref<GameObject> objectTemplate;
    /// Band magnitude above which a copy appears.
    float spawnThreshold = 0.5f;
    /// Index of the watched band of the shared buffer.
    int frequency = 0;

    void onFrame() override;
    static void describe(TypeBuilder<SpawnBasedOnVisualizationManager>& t);

private:
    bool warned_ = false;
};

}  // namespace ragbox
