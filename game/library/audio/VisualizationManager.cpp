/*
 * Keeps one static spectrum buffer current by refilling it on every frame tick of an instance.
 */
#include "game/library/audio/VisualizationManager.h"

#include "game/library/audio/ListenerReadout.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

std::vector<float> VisualizationManager::samples(kBands, 0.0f);

void VisualizationManager::onFrame() {
    // The buffer is static but fftWindow belongs to the instance, so with several managers the
    // last to tick decides the window.
    ListenerReadout::spectrum(engine(), samples, fftWindow);
}

void VisualizationManager::describe(TypeBuilder<VisualizationManager>& t) {
    t.field("fftWindow", &VisualizationManager::fftWindow)
        .property("samples", &VisualizationManager::sharedSamples,
                  &VisualizationManager::setSharedSamples);
}

}  // namespace ragbox
