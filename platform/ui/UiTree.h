#pragma once
// Walks the objects under the enabled canvases in drawing order, with each object's laid-out
// rectangle, so that drawing and pointer hit-tests agree on what lies on top.
#include <vector>

#include "platform/math/Types.h"
#include "platform/ui/UiScreenRect.h"

namespace ragbox {

class Canvas;
class GameObject;

/// An active object under a canvas and its rectangle on the screen.
struct UiNode {
    /// The object (alive for the rest of the frame: destroys are deferred).
    GameObject* object = nullptr;
    /// Its laid-out rectangle.
    UiScreenRect rect;
};

class UiTree {
public:
    /// The active objects under `canvases` (already in drawing order), each canvas depth first
    /// with parents before children, so later nodes lie on top. A subtree with a Canvas of its
    /// own belongs to that canvas and is left out of its parent's walk. `scale` is screen
    /// pixels per layout unit (UiModule::scale).
    static std::vector<UiNode> collect(const std::vector<Canvas*>& canvases, Vector2 screenSize,
                                       float scale);

private:
    struct Walk {
        Vector2 screenSize;
        float scale;
        std::vector<UiNode>& out;
    };
    static void visit(GameObject& object, const UiScreenRect& parent, bool isRoot, Walk& walk);
};

}  // namespace ragbox
