#pragma once
// Builds UI objects in code for menus whose content is known only while the game runs (the
// spawn menu's tiles): rectangles, plain or sprite images, texts, buttons and text fields,
// each a child object with a UiRect, in the UI's pixels from the bottom left.
#include <functional>
#include <string>

#include "platform/math/Types.h"

namespace ragbox {

class Button;
class GameObject;
class InputField;
class Text;

class MenuWidgets {
public:
    /// Where a widget sits in its parent: `anchor` and `pivot` as fractions, `position` the
    /// pivot's offset from the anchor and `size` its size, pixels.
    struct Place {
        Vector2 anchor{0, 1};
        Vector2 pivot{0, 1};
        Vector2 position{0, 0};
        Vector2 size{100, 40};
    };

    static GameObject& box(GameObject& parent, const std::string& name, const Place& place,
                           const Color& color);
    static Text& label(GameObject& parent, const std::string& name, const Place& place,
                       const std::string& text, int fontSize);
    /// A box with a centred label that calls `onClick` when clicked or tapped.
    static Button& button(GameObject& parent, const std::string& name, const Place& place,
                          const std::string& text, int fontSize, const Color& color,
                          std::function<void()> onClick);
    static InputField& field(GameObject& parent, const std::string& name, const Place& place,
                             const std::string& placeholder, int fontSize);
};

}  // namespace ragbox
