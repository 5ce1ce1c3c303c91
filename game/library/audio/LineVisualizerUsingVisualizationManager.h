#pragma once
// LineVisualizer drawn from the shared spectrum of VisualizationManager rather than a read of
// its own: the same start step (own line renderer, `cutoffSample` points, `stepSize`) and,
// every frame tick, point i = (stepSize x i - size / 2, shared band i x amplitude, 0).
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/LineRenderer.h"

namespace ragbox {

class LineVisualizerUsingVisualizationManager : public Behaviour {
public:
    /// Width of the line.
    float size = 10;
    /// Height per unit magnitude.
    float amplitude = 1;
    /// Number of bands (and line points) drawn.
    int cutoffSample = 128;
    /// The line drawn (the own line renderer, set at start).
    Ref<LineRenderer> lineRenderer;
    /// Spacing of the points, set at start.
    float stepSize = 0;

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<LineVisualizerUsingVisualizationManager>& t);
};

}  // namespace ragbox
