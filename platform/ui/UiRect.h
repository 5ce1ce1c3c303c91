#pragma once
// Layout of a UI object: where its rectangle sits inside its parent's. The positions and sizes
// are layout units, which the UI module's scale turns into screen pixels (one unit is one pixel
// on a screen of its reference height), so that a screen laid out for one height fits every
// other; the rectangles that come out are in screen pixels. The parent is the nearest ancestor
// with a UiRect (a Canvas stands for the whole screen); an object with no UiRect takes its
// parent's rectangle. The Transform plays no part in UI layout, only in the hierarchy.
#include "platform/core/Component.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/math/Types.h"
#include "platform/ui/UiScreenRect.h"

namespace ragbox {

class GameObject;

class UiRect : public Component {
public:
    /// Lower-left anchor as a fraction of the parent's rectangle.
    Vector2 anchorMin{0.5f, 0.5f};
    /// Upper-right anchor; equal to anchorMin for a rectangle of fixed size.
    Vector2 anchorMax{0.5f, 0.5f};
    /// The point of the own rectangle that anchoredPosition places, as a fraction of its size.
    Vector2 pivot{0.5f, 0.5f};
    /// Layout units from the anchors' reference point to the pivot.
    Vector2 anchoredPosition{0, 0};
    /// Layout units added to the span between the anchors (the whole size when they coincide).
    Vector2 sizeDelta{100, 100};

    /// Registers the fields and operations under their scene-file names.
    static void describe(TypeBuilder<UiRect>& t);

    /// This rectangle laid out inside `parent`, `scale` screen pixels to a layout unit.
    UiScreenRect rectIn(const UiScreenRect& parent, float scale) const;
    /// This rectangle on the screen, laid out through every ancestor.
    UiScreenRect screenRect() const;
    /// The laid-out size in screen pixels.
    Vector2 size() const;
    /// Changes sizeDelta so that the laid-out size becomes `size` screen pixels.
    void setSize(Vector2 size);
    /// Where the pivot lies on the screen, in pixels.
    Vector2 screenPosition() const;
    /// Moves the rectangle so that its pivot lies at the screen pixel `point`.
    void setScreenPosition(Vector2 point);

private:
    UiScreenRect parentRect() const;
    float scale() const;
};

/// The rectangle `object` occupies on a screen of `screenSize` pixels, at the scale the UI
/// module of its engine gives that screen: the whole screen for a Canvas or an object outside
/// any UI, its UiRect laid out in its parent's rectangle, or the parent's rectangle when it
/// has no UiRect.
UiScreenRect layoutRectOf(const GameObject& object, Vector2 screenSize);
/// The rectangle of `object` given its parent's, without walking up (for tree walks).
UiScreenRect layoutRectIn(const GameObject& object, const UiScreenRect& parent, Vector2 screenSize,
                          float scale);
/// Screen pixels per layout unit for `object`'s UI on a screen of `screenSize` pixels (1 when
/// its engine has no UI module).
float layoutScaleOf(const GameObject& object, Vector2 screenSize);

}  // namespace ragbox
