#pragma once
// A strip of connected segments through a list of points, drawn as a flat band that turns
// to face the camera, its width and colour blended from start to end.
#include <vector>

#include "platform/render/Renderer.h"

namespace ragbox {

class LineRenderer : public Renderer {
public:
    static void describe(TypeBuilder<LineRenderer>& t);
    LineRenderer() : Renderer(RendererKind::Line) {}

    int positionCount() const { return static_cast<int>(positions_.size()); }
    /// Grows (with points at the origin) or shrinks the list; negative counts are 0.
    void setPositionCount(int count);
    /// The point at `index`; out of range reads the origin and logs an error.
    Vector3 getPosition(int index) const;
    /// Out-of-range indices change nothing and log an error.
    void setPosition(int index, const Vector3& position);
    const std::vector<Vector3>& positions() const { return positions_; }
    void setPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    void setWidth(float start, float end);

    /// Points are world positions (true) or in the object's own space.
    bool useWorldSpace = true;
    /// Joins the last point back to the first.
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1;
    Color startColor;
    Color endColor;

    Bounds localBounds() const override;
    bool boundsInWorldSpace() const override { return useWorldSpace; }

private:
    std::vector<Vector3> positions_;
};

}  // namespace ragbox
