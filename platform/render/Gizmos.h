#pragma once
// The drawing state a gizmo pass hands to each GizmoDrawer: a current colour and the lines
// drawn so far. Gizmos are development aids: nothing in a frame of play draws them, so they
// cost the game nothing.
#include <vector>

#include "platform/render/GizmoLine.h"

namespace ragbox {

class Gizmos {
public:
    /// Colour of the lines drawn from now on.
    Color color{1, 1, 1, 1};

    /// Adds a world-space segment in the current colour.
    void drawLine(const Vector3& from, const Vector3& to);
    const std::vector<GizmoLine>& lines() const { return lines_; }
    /// Hands the lines over and starts empty.
    std::vector<GizmoLine> takeLines();

private:
    std::vector<GizmoLine> lines_;
};

}  // namespace ragbox
