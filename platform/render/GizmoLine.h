#pragma once
// One segment drawn by a development view's gizmo pass, in world space.
#include "platform/math/Types.h"

namespace ragbox {

struct GizmoLine {
    Vector3 from{0};
    Vector3 to{0};
    Color color{1, 1, 1, 1};
};

}  // namespace ragbox
