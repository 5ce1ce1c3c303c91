/*
 * Translates an SDL scan code in two stages: arithmetic for the runs of letters, digits and F
 * keys, then direct comparisons and a table scan for the rest. An empty result means that no stage
 * knew the key.
 */
#include "platform/input/SdlKeyMap.h"

#include <array>
#include <utility>

namespace ragbox {
namespace {

using K = KeyCode;

// Letters, digits and F keys are consecutive in both enumerations.
std::optional<KeyCode> rangedKey(SDL_Scancode s) {
    // The offset inside the run carries over: D lies 3 past A in SDL, so it becomes K::A + 3.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return KeyCode(int(K::A) + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return KeyCode(int(K::Digit1) + (s - SDL_SCANCODE_1));
    // SDL places 0 after 9, not before 1, so it cannot share the arithmetic of the digits 1 to 9.
    if (s == SDL_SCANCODE_0) return K::Digit0;
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
        return KeyCode(int(K::F1) + (s - SDL_SCANCODE_F1));
    return std::nullopt;
}

// The size must match the number of rows: a missing row would leave a zeroed pair that matches
// SDL_SCANCODE_UNKNOWN. Both Enter keys give Return, so callers cannot tell them apart.
constexpr std::array<std::pair<SDL_Scancode, KeyCode>, 24> kNamedKeys{{
    {SDL_SCANCODE_SPACE, K::Space},       {SDL_SCANCODE_RETURN, K::Return},
    {SDL_SCANCODE_KP_ENTER, K::Return},   {SDL_SCANCODE_ESCAPE, K::Escape},
    {SDL_SCANCODE_TAB, K::Tab},           {SDL_SCANCODE_BACKSPACE, K::Backspace},
    {SDL_SCANCODE_LSHIFT, K::LeftShift},  {SDL_SCANCODE_RSHIFT, K::RightShift},
    {SDL_SCANCODE_LCTRL, K::LeftControl}, {SDL_SCANCODE_RCTRL, K::RightControl},
    {SDL_SCANCODE_LALT, K::LeftAlt},      {SDL_SCANCODE_RALT, K::RightAlt},
    {SDL_SCANCODE_UP, K::UpArrow},        {SDL_SCANCODE_DOWN, K::DownArrow},
    {SDL_SCANCODE_LEFT, K::LeftArrow},    {SDL_SCANCODE_RIGHT, K::RightArrow},
    {SDL_SCANCODE_DELETE, K::Delete},     {SDL_SCANCODE_HOME, K::Home},
    {SDL_SCANCODE_END, K::End},           {SDL_SCANCODE_PAGEUP, K::PageUp},
    {SDL_SCANCODE_PAGEDOWN, K::PageDown}, {SDL_SCANCODE_MINUS, K::Minus},
    {SDL_SCANCODE_EQUALS, K::Equals},     {SDL_SCANCODE_COMMA, K::Comma},
}};

}  // namespace

std::optional<KeyCode> keyFromScancode(SDL_Scancode scancode) {
    if (auto key = rangedKey(scancode)) return key;
    if (scancode == SDL_SCANCODE_PERIOD) return K::Period;
    if (scancode == SDL_SCANCODE_SLASH) return K::Slash;
    for (auto& [sdl, key] : kNamedKeys) {
        if (sdl == scancode) return key;
    }
    return std::nullopt;
}

}  // namespace ragbox
