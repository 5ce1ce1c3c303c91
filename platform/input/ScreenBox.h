#pragma once
// A rectangle on the screen in pixels, origin at the bottom left, as the input layer sees the
// HUD and the safe area (the UI's own rectangle type lies in a layer above).
#include "platform/math/Types.h"

namespace ragbox {

/// An axis-aligned rectangle; (x, y) is its bottom-left corner.
struct ScreenBox {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float right() const { return x + width; }
    float top() const { return y + height; }
    Vector2 centre() const { return {x + width / 2, y + height / 2}; }
    /// Whether the two share any area (touching edges do not count).
    bool overlaps(const ScreenBox& other) const {
        return x < other.right() && other.x < right() && y < other.top() && other.y < top();
    }
    /// Whether `point` lies inside or on the edge.
    bool contains(Vector2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    /// The square around a circle.
    static ScreenBox around(Vector2 centre, float radius) {
        return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
    }
    friend bool operator==(const ScreenBox&, const ScreenBox&) = default;
};

/// Pixels at each edge of the screen that controls keep clear of (rounded corners, a notch).
struct ScreenInsets {
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;
    friend bool operator==(const ScreenInsets&, const ScreenInsets&) = default;
};

}  // namespace ragbox
