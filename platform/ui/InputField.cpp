/*
 * Keeps the text of a one-line box and applies typing to it one UTF-8 character at a time.
 * receive() splits the typed string and sends each character either to submit() or through
 * applyCharacter() and accepts(). Text set by code or loaded from a scene skips accepts() and is
 * only cut by limited(). focused_ gates typing: focus() sets it, while unfocus() and onDisable()
 * clear it, and of these only unfocus() raises onEndEdit.
 */
#include "platform/ui/InputField.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/Utf8.h"

namespace ragbox {
namespace {

bool isDigit(std::string_view c) {
    return c.size() == 1 && c[0] >= '0' && c[0] <= '9';
}

// The cast matters where char is signed: a byte from 0x80 up would turn negative and compare below
// 0x20.
bool isControl(std::string_view c) {
    return c.size() == 1 && (static_cast<unsigned char>(c[0]) < 0x20 || c[0] == 0x7f);
}

}  // namespace

void InputField::describe(TypeBuilder<InputField>& t) {
    // The text loads quietly, like every other field: no listener runs while a scene is built.
    t.field("text", &InputField::text_)
        .field("characterLimit", &InputField::characterLimit)
        .field("contentType", &InputField::contentType)
        .field("placeholder", &InputField::placeholder)
        .field("fontSize", &InputField::fontSize)
        .field("textColor", &InputField::textColor)
        .field("backgroundColor", &InputField::backgroundColor)
        .field("onValueChanged", &InputField::onValueChanged)
        .field("onEndEdit", &InputField::onEndEdit)
        .field("onSubmit", &InputField::onSubmit)
        .op("ActivateInputField", &InputField::focus)
        .op("DeactivateInputField", &InputField::unfocus)
        .op("SetText", &InputField::setText);
}

// Steps over whole characters, so the cut does not split a multi-byte one: with a limit of 2,
// "aéb" (4 bytes) is cut at offset 3.
std::string InputField::limited(std::string text) const {
    if (characterLimit <= 0) return text;
    std::size_t offset = 0;
    for (int n = 0; n < characterLimit && offset < text.size(); ++n) {
        offset += utf8::characterAt(text, offset).size();
    }
    text.resize(std::min(offset, text.size()));
    return text;
}

void InputField::setText(std::string text) {
    std::string next = limited(std::move(text));
    if (next == text_) return;
    text_ = std::move(next);
    onValueChanged.invoke(text_);
}

void InputField::setTextWithoutNotify(std::string text) {
    text_ = limited(std::move(text));
}

std::string InputField::displayText() const {
    if (contentType != InputContentType::Password) return text_;
    return std::string(utf8::length(text_), '*');
}

void InputField::focus() {
    if (!isInteractable() || focused_) return;
    if (UiModule* ui = engine().module<UiModule>()) ui->takeFocus(*this);
    focused_ = true;
}

void InputField::unfocus() {
    if (!focused_) return;
    // Cleared before the event, so a listener sees an unfocused field and may call focus() again.
    focused_ = false;
    onEndEdit.invoke(text_);
}

void InputField::receive(std::string_view typed) {
    // focused_ is tested again for each character: after Return the rest of the string is dropped,
    // unless a listener gave the focus back.
    for (std::size_t i = 0; i < typed.size() && focused_ && isInteractable();) {
        const std::string_view c = utf8::characterAt(typed, i);
        i += c.size();
        if (c == "\n" || c == "\r") {
            submit();
        } else {
            applyCharacter(c);
        }
    }
}

void InputField::applyCharacter(std::string_view c) {
    // Backspace is itself below 0x20, so it has to be tested before isControl().
    if (c == "\b") {
        if (text_.empty()) return;
        utf8::popBack(text_);
    } else if (isControl(c) || !accepts(c)) {
        return;
    } else {
        text_ += c;
    }
    onValueChanged.invoke(text_);
}

bool InputField::accepts(std::string_view c) const {
    if (characterLimit > 0 && utf8::length(text_) >= static_cast<std::size_t>(characterLimit)) {
        return false;
    }
    // Typing only appends, so a minus can lead only while the text is empty.
    const bool leadingMinus = c == "-" && text_.empty();
    switch (contentType) {
        case InputContentType::IntegerNumber:
            return isDigit(c) || leadingMinus;
        case InputContentType::DecimalNumber:
            return isDigit(c) || leadingMinus || (c == "." && text_.find('.') == std::string::npos);
        default:
            return true;
    }
}

void InputField::submit() {
    unfocus();
    onSubmit.invoke(text_);
}

void InputField::pointerDown(Vector2, const UiScreenRect&) {
    focus();
}

void InputField::onEnable() {
    text_ = limited(std::move(text_));
}

void InputField::onDisable() {
    // Leaving quietly: no listener should run while objects are switched off or torn down.
    focused_ = false;
}

}  // namespace ragbox
