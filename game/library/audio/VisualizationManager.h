#pragma once
// Reads the listener's spectrum once per frame into one buffer shared by every instance,
// for the visualisers and spawners that read it (LineVisualizerUsingVisualizationManager,
// SpawnBasedOnVisualizationManager). A reader ticking before the manager in a frame sees the
// previous frame's spectrum. The buffer lives for the process, so it still holds the last
// spectrum read after a scene change.
#include <vector>

#include "platform/audio/FFTWindow.h"
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class VisualizationManager : public Behaviour {
public:
    /// Bands of the shared buffer.
    static constexpr int kBands = 1024;

    /// The shared spectrum buffer, written by the manager that ticked last.
    static std::vector<float> samples;
    /// Spectrum window.
    FFTWindow fftWindow = FFTWindow::Rectangular;

    void onFrame() override;
    static void describe(TypeBuilder<VisualizationManager>& t);

private:
    // The shared buffer as a field, so scenes can size it and state dumps show it.
    std::vector<float> sharedSamples() const { return samples; }
    void setSharedSamples(std::vector<float> values) { samples = std::move(values); }
};

}  // namespace ragbox
