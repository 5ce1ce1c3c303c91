/*
 * Splits the work between start, which sizes the line once, and the frame tick, which refreshes
 * the spectrum and then redraws from it.
 */
#include "game/library/audio/LineVisualizer.h"

#include "game/library/audio/ListenerReadout.h"
#include "game/library/audio/SpectrumLine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/LineRenderer.h"

namespace ragbox {

void LineVisualizer::onStart() {
    // The object's own renderer wins over a scene-set one.
    if (auto* own = gameObject().getComponent<LineRenderer>()) lineRenderer = own;
    // Size 10 over 128 points gives a spacing of 0.078125, so x runs from -5 to 4.921875.
    stepSize = SpectrumLine::prepare(require(lineRenderer, "lineRenderer"), cutoffSample, size);
}

void LineVisualizer::onFrame() {
    ListenerReadout::spectrum(engine(), samples, fftWindow);
    // stepSize is not recomputed here, so changing size or cutoffSample after start leaves the old
    // spacing in use.
    SpectrumLine::draw(require(lineRenderer, "lineRenderer"), samples, cutoffSample, stepSize, size,
                       amplitude);
}

void LineVisualizer::describe(TypeBuilder<LineVisualizer>& t) {
    t.field("size", &LineVisualizer::size)
        .field("amplitude", &LineVisualizer::amplitude)
        .field("cutoffSample", &LineVisualizer::cutoffSample)
        .field("fftWindow", &LineVisualizer::fftWindow)
        .field("samples", &LineVisualizer::samples)
        .field("lineRenderer", &LineVisualizer::lineRenderer)
        .field("stepSize", &LineVisualizer::stepSize);
}

}  // namespace ragbox
