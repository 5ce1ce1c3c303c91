#pragma once
// A spectrum line: the start step takes the object's own line renderer (keeping a scene-set
// one when the object has none), gives it `cutoffSample` points and sets `stepSize` to
// size / cutoffSample; every frame tick reads the listener's spectrum (channel 0,
// `samples.size()` bands under `fftWindow`) and sets point i to
// (stepSize x i - size / 2, band i x amplitude, 0). Give the line renderer local space
// (useWorldSpace false) to draw the line where the object stands.
#include <vector>

#include "platform/audio/FFTWindow.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/LineRenderer.h"

namespace ragbox {

class LineVisualizer : public Behaviour {
public:
    /// Width of the line.
    float size = 10;
    /// Height per unit magnitude.
    float amplitude = 1;
    /// Number of bands (and line points) drawn; below the number of bands.
    int cutoffSample = 128;
    /// Spectrum window.
    FFTWindow fftWindow = FFTWindow::Rectangular;
    /// Spectrum buffer; its length (a power of two) is the number of bands read.
    std::vector<float> samples = std::vector<float>(1024, 0.0f);
    /// The line drawn (the own line renderer, set at start).
    Ref<LineRenderer> lineRenderer;
    /// Spacing of the points, set at start.
    float stepSize = 0;

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<LineVisualizer>& t);
};

}  // namespace ragbox
