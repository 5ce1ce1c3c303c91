#pragma once
// A one-line text box. A pointer press (or focus()) gives it the keyboard focus; while
// focused, text typed this frame (Input::inputString) is appended, Backspace removes the
// last character and Return ends the edit and submits. The caret always sits at the end.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Event.h"
#include "platform/core/FieldCodecFwd.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/math/Types.h"
#include "platform/ui/Selectable.h"

namespace ragbox {

/// What typing may enter. Text set by code is taken as it is (only the limit applies).
enum class InputContentType {
    Standard,       ///< Any printable character.
    IntegerNumber,  ///< Digits, with one leading minus sign.
    DecimalNumber,  ///< Digits and one full stop, with one leading minus sign.
    Password,       ///< Any printable character, shown as asterisks.
};

template <>
struct EnumNames<InputContentType> {
    static constexpr std::array<std::pair<InputContentType, std::string_view>, 4> entries{{
        {InputContentType::Standard, "Standard"},
        {InputContentType::IntegerNumber, "IntegerNumber"},
        {InputContentType::DecimalNumber, "DecimalNumber"},
        {InputContentType::Password, "Password"},
    }};
};

class InputField : public Selectable {
public:
    /// Most characters the text may hold; 0 for no limit.
    int characterLimit = 0;
    /// What typing may enter.
    InputContentType contentType = InputContentType::Standard;
    /// Shown, greyed, while the text is empty.
    std::string placeholder;
    /// Line height of the text in pixels.
    int fontSize = 14;
    /// Colour of the typed text.
    Color textColor{0.1f, 0.1f, 0.1f, 1};
    /// Colour of the box.
    Color backgroundColor{1, 1, 1, 1};
    /// Raised with the text (string) after every change of it.
    Event onValueChanged;
    /// Raised with the text when editing ends: Return, or a press outside the field.
    Event onEndEdit;
    /// Raised with the text when Return is typed, after onEndEdit (so a listener may give
    /// the field the focus back).
    Event onSubmit;

    /// Registers the fields and operations under their scene-file names.
    static void describe(TypeBuilder<InputField>& t);

    /// The current text.
    const std::string& text() const { return text_; }
    /// Cuts `text` to the character limit; raises onValueChanged when the text changes.
    void setText(std::string text);
    /// As setText, without raising onValueChanged.
    void setTextWithoutNotify(std::string text);
    /// The text as drawn: asterisks for a password.
    std::string displayText() const;

    /// Whether typing goes to this field.
    bool isFocused() const { return focused_; }
    /// Takes the keyboard focus (from any other field) when interactable.
    void focus();
    /// Ends editing: drops the focus and raises onEndEdit. Does nothing when not focused.
    void unfocus();
    /// Applies what was typed while focused: printable characters, "\b" and "\n" (or "\r").
    void receive(std::string_view typed);

    /// A press gives the field the focus.
    void pointerDown(Vector2 point, const UiScreenRect& rect) override;
    /// Applies the character limit to text loaded from a scene.
    void onEnable() override;
    /// Drops the focus without raising onEndEdit.
    void onDisable() override;

private:
    bool accepts(std::string_view character) const;
    void applyCharacter(std::string_view character);
    void submit();
    std::string limited(std::string text) const;

    std::string text_;
    bool focused_ = false;
};

}  // namespace ragbox
