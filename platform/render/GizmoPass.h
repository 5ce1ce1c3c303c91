#pragma once
// A development view's gizmo pass over the running scene: every enabled GizmoDrawer on an
// active object draws, in hierarchy order, while `camera` is the current camera
// (Camera::current), as it would be while that view is drawn. Development tools and tests
// run it between frames; the frame loop never does.
#include <vector>

#include "platform/render/GizmoLine.h"

namespace ragbox {

class Camera;
class Engine;

class GizmoPass {
public:
    /// The lines every drawer drew, in drawing order. `camera` may be null (no view), and
    /// the current camera is restored afterwards. Needs the render module.
    static std::vector<GizmoLine> run(Engine& engine, Camera* camera);
};

}  // namespace ragbox
