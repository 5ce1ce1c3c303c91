/*
 * Stores each line with the colour current when it is drawn, so later colour changes leave it
 * alone.
 */
#include "platform/render/Gizmos.h"

#include <utility>

namespace ragbox {

void Gizmos::drawLine(const Vector3& from, const Vector3& to) {
    lines_.push_back({from, to, color});
}

std::vector<GizmoLine> Gizmos::takeLines() {
    return std::exchange(lines_, {});
}

}  // namespace ragbox
