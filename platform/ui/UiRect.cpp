/*
 * Computes screen rectangles from anchors, pivot and offsets, and turns wanted pixel sizes and
 * positions back into those fields. layoutRectOf climbs to the root and lays out downwards through
 * layoutRectIn, the same step the UiTree walk takes, so both arrive at the same rectangle. Nothing
 * is cached, so a changed field shows in the next query, at the cost of another climb.
 */
#include "platform/ui/UiRect.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiModule.h"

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

// Laying out in units and then scaling the result gives the same rectangle as scaling the
// offsets alone, since the anchors are shares of a parent that is already in pixels.
UiScreenRect UiRect::rectIn(const UiScreenRect& parent, float scale) const {
    const Vector2 parentMin = parent.min();
    const Vector2 parentSize{parent.width, parent.height};
    const Vector2 anchorLow = parentMin + anchorMin * parentSize;
    const Vector2 anchorHigh = parentMin + anchorMax * parentSize;
    // In an 800 x 600 parent at scale 2, with anchors and pivot at 0.5, anchoredPosition (10, 0)
    // and sizeDelta (100, 50), the size is 200 x 100, the pivot lands at (420, 300) and the
    // lower-left corner at (320, 250).
    const Vector2 size = anchorHigh - anchorLow + sizeDelta * scale;
    const Vector2 pivotAt = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition * scale;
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
    // Inverts the size formula of rectIn. With anchors 0 to 1 in a parent 800 wide, asking for 700
    // at scale 2 stores (700 - 800) / 2 = -50.
    const Vector2 span = (anchorMax - anchorMin) * Vector2{parent.width, parent.height};
    sizeDelta = (size - span) / scale();
}

Vector2 UiRect::screenPosition() const {
    const UiScreenRect r = screenRect();
    return r.min() + pivot * Vector2{r.width, r.height};
}

void UiRect::setScreenPosition(Vector2 point) {
    // Shifts by the remaining distance, converted to units, so the anchors need not be worked out
    // here.
    anchoredPosition += (point - screenPosition()) / scale();
}

UiScreenRect UiRect::parentRect() const {
    const Vector2 screen = screenSizeOf(engine());
    const GameObject* parent = gameObject().parent();
    return parent ? layoutRectOf(*parent, screen) : UiScreenRect{0, 0, screen.x, screen.y};
}

float UiRect::scale() const {
    return layoutScaleOf(gameObject(), screenSizeOf(engine()));
}

UiScreenRect layoutRectIn(const GameObject& object, const UiScreenRect& parent, Vector2 screenSize,
                          float scale) {
    // Tested before UiRect, so a canvas fills the screen whatever its own UiRect or its parent
    // says.
    if (object.getComponent<Canvas>()) return {0, 0, screenSize.x, screenSize.y};
    if (const UiRect* rect = object.getComponent<UiRect>()) return rect->rectIn(parent, scale);
    return parent;
}

namespace {

UiScreenRect layoutRectScaled(const GameObject& object, Vector2 screenSize, float scale) {
    const GameObject* parent = object.parent();
    // The parent is resolved first, up to the root, which is laid out in the whole screen; the
    // scale is looked up once by the caller and passed along.
    const UiScreenRect parentRect = parent ? layoutRectScaled(*parent, screenSize, scale)
                                           : UiScreenRect{0, 0, screenSize.x, screenSize.y};
    return layoutRectIn(object, parentRect, screenSize, scale);
}

}  // namespace

UiScreenRect layoutRectOf(const GameObject& object, Vector2 screenSize) {
    return layoutRectScaled(object, screenSize, layoutScaleOf(object, screenSize));
}

float layoutScaleOf(const GameObject& object, Vector2 screenSize) {
    const UiModule* ui = object.scene().engine().module<UiModule>();
    return ui ? ui->scaleFor(screenSize) : 1;
}

}  // namespace ragbox
