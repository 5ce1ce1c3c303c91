/*
 * Applies the shared spawn rule each frame to the static buffer of VisualizationManager, without
 * reading the listener itself. Several such spawners can thus share one spectrum read.
 */
#include "game/library/audio/SpawnBasedOnVisualizationManager.h"

#include "game/library/audio/SpectrumSpawner.h"
#include "game/library/audio/VisualizationManager.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void SpawnBasedOnVisualizationManager::onFrame() {
    // Until something writes the buffer it holds zeros, so a threshold of 0 or more spawns
    // nothing.
    SpectrumSpawner::spawnIfLoud(*this, VisualizationManager::samples, frequency, spawnThreshold,
                                 objectTemplate, warned_);
}

void SpawnBasedOnVisualizationManager::describe(TypeBuilder<SpawnBasedOnVisualizationManager>& t) {
    t.field("objectTemplate", &SpawnBasedOnVisualizationManager::objectTemplate)
        .field("spawnThreshold", &SpawnBasedOnVisualizationManager::spawnThreshold)
        .field("frequency", &SpawnBasedOnVisualizationManager::frequency);
}

}  // namespace ragbox
