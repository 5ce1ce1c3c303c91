#pragma once
// Key codes and the names the game uses for them ("space", "left shift", "f1", "mouse 0").
#include <cstddef>
#include <optional>
#include <string_view>

namespace ragbox {

/// A key of the keyboard, or a mouse button (Mouse0 left, Mouse1 right, Mouse2 middle).
enum class KeyCode {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Return, Escape, Tab, Backspace,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Mouse0, Mouse1, Mouse2,
    Delete, Home, End, PageUp, PageDown,
    Minus, Equals, Comma, Period, Slash,
    // clang-format on
    Count  ///< Not a key: the number of key codes, for tables indexed by key.
};

inline constexpr std::size_t kKeyCodeCount = static_cast<std::size_t>(KeyCode::Count);

/// The key with this name; names are matched ignoring ASCII case ("Space" finds Space).
std::optional<KeyCode> keyFromName(std::string_view name);
/// The lower-case name of a key, as scenes and input scripts write it; "" for Count.
std::string_view keyName(KeyCode key);
/// The key code of pointer button 0 (left), 1 (right) or 2 (middle); nothing for others.
std::optional<KeyCode> mouseButtonKey(int button);
/// The position of a key in tables indexed by key code.
inline constexpr std::size_t keyIndex(KeyCode key) {
    return static_cast<std::size_t>(key);
}

}  // namespace ragbox
