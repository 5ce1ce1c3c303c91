/*
 * Flattens the canvases' objects into one list, handing each rectangle down to the children so
 * that no ancestor is laid out again for them.
 */
#include "platform/ui/UiTree.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

namespace ragbox {

std::vector<UiNode> UiTree::collect(const std::vector<Canvas*>& canvases, Vector2 screenSize,
                                    float scale) {
    std::vector<UiNode> out;
    Walk walk{screenSize, scale, out};
    const UiScreenRect screen{0, 0, screenSize.x, screenSize.y};
    for (Canvas* canvas : canvases) visit(canvas->gameObject(), screen, true, walk);
    return out;
}

void UiTree::visit(GameObject& object, const UiScreenRect& parent, bool isRoot, Walk& walk) {
    // An inactive object takes its whole subtree out of drawing and hit-tests.
    if (!object.activeInHierarchy()) return;
    // A nested canvas is walked as a root when `canvases` lists it; visiting it here too would
    // duplicate its nodes.
    if (!isRoot && object.getComponent<Canvas>()) return;
    const UiScreenRect rect = layoutRectIn(object, parent, walk.screenSize, walk.scale);
    walk.out.push_back({&object, rect});
    for (Transform* child : object.transform().children()) {
        visit(child->gameObject(), rect, false, walk);
    }
}

}  // namespace ragbox
