#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void LineRenderer::describe(TypeBuilder<LineRenderer>& t) {
    t.property("positions", &LineRenderer::positions, &LineRenderer::setPositions)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("loop", &LineRenderer::loop)
        .field("startWidth", &LineRenderer::startWidth)
        .field("endWidth", &LineRenderer::endWidth)
        .field("widthMultiplier", &LineRenderer::widthMultiplier)
        .field("startColor", &LineRenderer::startColor)
        .field("endColor", &LineRenderer::endColor);
}

void LineRenderer::setPositionCount(int count) {
    positions_.resize(size_t(std::max(count, 0)), Vector3(0));
}

Vector3 LineRenderer::getPosition(int index) const {
    if (index >= 0 && index < positionCount()) return positions_[size_t(index)];
    log().error(name() + ": LineRenderer position " + std::to_string(index) + " is out of range (" +
                std::to_string(positionCount()) + " positions)");
    return Vector3(0);
}

void LineRenderer::setPosition(int index, const Vector3& position) {
    if (index >= 0 && index < positionCount()) {
        positions_[size_t(index)] = position;
        return;
    }
    log().error(name() + ": LineRenderer position " + std::to_string(index) + " is out of range (" +
                std::to_string(positionCount()) + " positions)");
}

void LineRenderer::setWidth(float start, float end) {
    startWidth = start;
    endWidth = end;
}

Bounds LineRenderer::localBounds() const {
    if (positions_.empty()) return {};
    // Starts from the first point rather than a default box, which could pull in a place the line
    // never visits. A loop needs nothing extra: its closing segment lies between two points
    // already inside.
    Bounds box = Bounds::fromMinMax(positions_.front(), positions_.front());
    for (const Vector3& p : positions_) box.encapsulate(p);
    // Half the wider end, padded on every axis because the band turns with the camera. Widths 0.1
    // and 0.3 with multiplier 2 give 0.3.
    float halfWidth = std::max(startWidth, endWidth) * widthMultiplier * 0.5f;
    box.extents += Vector3(halfWidth);
    return box;
}

}  // namespace ragbox
