/*
 * Flattens the canvases' hierarchies into one list, computing each rectangle from its parent's on
 * the way down, which spares a walk up to the root per object.
 */
#include "platform/ui/UiTree.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

namespace ragbox {

std::vector<UiNode> UiTree::collect(const std::vector<Canvas*>& canvases, Vector2 screenSize) {
    std::vector<UiNode> out;
    const UiScreenRect screen{0, 0, screenSize.x, screenSize.y};
    for (Canvas* canvas : canvases) visit(canvas->gameObject(), screen, screenSize, true, out);
    return out;
}

void UiTree::visit(GameObject& object, const UiScreenRect& parent, Vector2 screenSize, bool isRoot,
                   std::vector<UiNode>& out) {
    if (!object.activeInHierarchy()) return;
    // The root is exempt because it is itself a Canvas; a nested one gets its nodes only from its
    // own entry in the list given to collect().
    if (!isRoot && object.getComponent<Canvas>()) return;
    const UiScreenRect rect = layoutRectIn(object, parent, screenSize);
    out.push_back({&object, rect});
    for (Transform* child : object.transform().children()) {
        visit(child->gameObject(), rect, screenSize, false, out);
    }
}

}  // namespace ragbox
