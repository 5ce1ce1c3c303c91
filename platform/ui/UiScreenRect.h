#pragma once
// A rectangle on the screen in pixels, origin at the bottom left and y up, the same frame as
// Input's pointer position.
#include "platform/math/Types.h"

namespace ragbox {

/// An axis-aligned rectangle in screen pixels; (x, y) is its bottom-left corner.
struct UiScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    /// The bottom-left corner.
    Vector2 min() const { return {x, y}; }
    /// The top-right corner.
    Vector2 max() const { return {x + width, y + height}; }
    /// Whether `point` lies inside; the left and bottom edges count, the others do not, so
    /// two rectangles that touch never both claim a point.
    bool contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    friend bool operator==(const UiScreenRect&, const UiScreenRect&) = default;
};

}  // namespace ragbox
