/*
 * Draws a spectrum line from a buffer shared through a static member, so several lines can use one
 * spectrum. Only the drawing happens here; the buffer must be filled elsewhere.
 */
#include "game/library/audio/LineVisualizerUsingVisualizationManager.h"

#include "game/library/audio/SpectrumLine.h"
#include "game/library/audio/VisualizationManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/LineRenderer.h"

namespace ragbox {

void LineVisualizerUsingVisualizationManager::onStart() {
    // Replaces a scene-set renderer when the object has its own; otherwise the scene's choice
    // stays for the required lookup below.
    if (auto* own = gameObject().getComponent<LineRenderer>()) lineRenderer = own;
    // The point count and spacing are fixed here once, so later changes to cutoffSample or size do
    // not update them.
    stepSize = SpectrumLine::prepare(require(lineRenderer, "lineRenderer"), cutoffSample, size);
}

void LineVisualizerUsingVisualizationManager::onFrame() {
    // The static buffer is reached through the class, so no reference to a manager object is
    // needed.
    SpectrumLine::draw(require(lineRenderer, "lineRenderer"), VisualizationManager::samples,
                       cutoffSample, stepSize, size, amplitude);
}

void LineVisualizerUsingVisualizationManager::describe(
    TypeBuilder<LineVisualizerUsingVisualizationManager>& t) {
    t.field("size", &LineVisualizerUsingVisualizationManager::size)
        .field("amplitude", &LineVisualizerUsingVisualizationManager::amplitude)
        .field("cutoffSample", &LineVisualizerUsingVisualizationManager::cutoffSample)
        .field("lineRenderer", &LineVisualizerUsingVisualizationManager::lineRenderer)
        .field("stepSize", &LineVisualizerUsingVisualizationManager::stepSize);
}

}  // namespace ragbox
