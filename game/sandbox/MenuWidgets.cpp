/*
 * Every widget starts in `placed`, which creates the child object and its rect; each public
 * function then adds the component that gives the child its look or behaviour. A button is
 * assembled from the other pieces, a box as background and a label as the box's child. Nothing is
 * stored here: callers get references to objects and components that live in the parent's scene.
 */
#include "game/sandbox/MenuWidgets.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace ragbox {

namespace {

GameObject& placed(GameObject& parent, const std::string& name, const MenuWidgets::Place& place) {
    GameObject& object = parent.scene().createObject(name, &parent.transform());
    auto* rect = object.addComponent<UiRect>();
    // Both anchors are one point, so the size delta is the widget's full size and it does not
    // stretch with its parent.
    rect->anchorMin = rect->anchorMax = place.anchor;
    rect->pivot = place.pivot;
    rect->anchoredPosition = place.position;
    rect->sizeDelta = place.size;
    return object;
}

// Centres a child in its parent but leaves the size at Place's default 100 by 40, so the caller
// must set it.
MenuWidgets::Place filling() {
    MenuWidgets::Place whole;
    whole.anchor = whole.pivot = Vector2(0.5f, 0.5f);
    return whole;
}

}  // namespace

GameObject& MenuWidgets::box(GameObject& parent, const std::string& name, const Place& place,
                             const Color& color) {
    GameObject& object = placed(parent, name, place);
    object.addComponent<Image>()->color = color;
    return object;
}

Text& MenuWidgets::label(GameObject& parent, const std::string& name, const Place& place,
                         const std::string& text, int fontSize) {
    auto* shown = placed(parent, name, place).addComponent<Text>();
    shown->text = text;
    shown->fontSize = fontSize;
    shown->alignment = TextAlignment::MiddleLeft;
    return *shown;
}

Button& MenuWidgets::button(GameObject& parent, const std::string& name, const Place& place,
                            const std::string& text, int fontSize, const Color& color,
                            std::function<void()> onClick) {
    GameObject& object = box(parent, name, place, color);
    auto* pressed = object.addComponent<Button>();
    // The click calls the handler unchecked, so `onClick` must hold a function.
    pressed->onClick.addListener([handler = std::move(onClick)](const Arg&) { handler(); });
    Place inside = filling();
    // The size is copied once; code that resizes the button later must resize its label too.
    inside.size = place.size;
    Text& caption = label(object, "Label", inside, text, fontSize);
    // Must follow `label`, which sets the alignment to middle left.
    caption.alignment = TextAlignment::MiddleCenter;
    return *pressed;
}

InputField& MenuWidgets::field(GameObject& parent, const std::string& name, const Place& place,
                               const std::string& placeholder, int fontSize) {
    auto* typed = placed(parent, name, place).addComponent<InputField>();
    typed->placeholder = placeholder;
    typed->fontSize = fontSize;
    return *typed;
}

}  // namespace ragbox
