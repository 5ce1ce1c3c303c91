#include "platform/ui/UiRect.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Canvas.h"

namespace ragbox {
namespace {

Vector2 screenSizeOf(Engine& engine) {
    return Vector2(float(engine.screen().width()), float(engine.screen().height()));
}

}  // namespace

void UiRect::describe(TypeBuilder<UiRect>& t) {
    t.field("anchorMin", &UiRect::anchorMin)
        .field("anchorMax", &UiRect::anchorMax)
        .field("pivot", &UiRect::pivot)
        .field("anchoredPosition", &UiRect::anchoredPosition)
        .field("sizeDelta", &UiRect::sizeDelta);
}

UiScreenRect UiRect::rectIn(const UiScreenRect& parent) const {
    const Vector2 parentMin = parent.min();
    const Vector2 parentSize{parent.width, parent.height};
    const Vector2 anchorLow = parentMin + anchorMin * parentSize;
    const Vector2 anchorHigh = parentMin + anchorMax * parentSize;
    const Vector2 size = anchorHigh - anchorLow + sizeDelta;
    const Vector2 pivotAt = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
    const Vector2 low = pivotAt - pivot * size;
    return {low.x, low.y, size.x, size.y};
}

UiScreenRect UiRect::screenRect() const {
    return layoutRectOf(gameObject(), screenSizeOf(engine()));
}

Vector2 UiRect::size() const {
    const UiScreenRect r = screenRect();
    return {r.width, r.height};
}

void UiRect::setSize(Vector2 size) {
    const UiScreenRect parent = parentRect();
    const Vector2 span = (anchorMax - anchorMin) * Vector2{parent.width, parent.height};
    sizeDelta = size - span;
}

Vector2 UiRect::screenPosition() const {
    const UiScreenRect r = screenRect();
    return r.min() + pivot * Vector2{r.width, r.height};
}

void UiRect::setScreenPosition(Vector2 point) {
    anchoredPosition += point - screenPosition();
}

UiScreenRect UiRect::parentRect() const {
    const Vector2 screen = screenSizeOf(engine());
    const GameObject* parent = gameObject().parent();
    return parent ? layoutRectOf(*parent, screen) : UiScreenRect{0, 0, screen.x, screen.y};
}

UiScreenRect layoutRectIn(const GameObject& object, const UiScreenRect& parent,
                          Vector2 screenSize) {
    if (object.getComponent<Canvas>()) return {0, 0, screenSize.x, screenSize.y};
    if (const UiRect* rect = object.getComponent<UiRect>()) return rect->rectIn(parent);
    return parent;
}

UiScreenRect layoutRectOf(const GameObject& object, Vector2 screenSize) {
    const GameObject* parent = object.parent();
    const UiScreenRect parentRect =
        parent ? layoutRectOf(*parent, screenSize) : UiScreenRect{0, 0, screenSize.x, screenSize.y};
    return layoutRectIn(object, parentRect, screenSize);
}

}  // namespace ragbox
