/*
 * Translates between key codes and their text names through one table in which a code's numeric
 * value is its position. Name to key is a linear scan that returns the position it stops at, key
 * to name is a direct index, and pointer buttons are mapped by offset from the first mouse code.
 */
#include "platform/input/KeyCode.h"

#include <array>
#include <cctype>

namespace ragbox {
namespace {

// Indexed by KeyCode; the order must follow the enumeration exactly (checked by a test that
// round-trips every key through its name).
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "a",           "b",         "c",          "d",        "e",         "f",         "g",
    "h",           "i",         "j",          "k",        "l",         "m",         "n",
    "o",           "p",         "q",          "r",        "s",         "t",         "u",
    "v",           "w",         "x",          "y",        "z",         "0",         "1",
    "2",           "3",         "4",          "5",        "6",         "7",         "8",
    "9",           "space",     "return",     "escape",   "tab",       "backspace", "left shift",
    "right shift", "left ctrl", "right ctrl", "left alt", "right alt", "up",        "down",
    "left",        "right",     "f1",         "f2",       "f3",        "f4",        "f5",
    "f6",          "f7",        "f8",         "f9",       "f10",       "f11",       "f12",
    "mouse 0",     "mouse 1",   "mouse 2",    "delete",   "home",      "end",       "page up",
    "page down",   "-",         "=",          ",",        ".",         "/",
};
// The array takes its size from the enumeration, so a missing name leaves an empty last entry,
// which this catches. Names in the wrong order still pass.
static_assert(!kNames.back().empty(), "every key code needs a name");

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, and a plain char can be
        // negative, hence the cast.
        const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::optional<KeyCode> keyFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (equalsIgnoringCase(kNames[i], name)) return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

std::string_view keyName(KeyCode key) {
    const std::size_t index = keyIndex(key);
    // Count equals the table size, so it takes the empty branch instead of reading past the end.
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<KeyCode> mouseButtonKey(int button) {
    if (button < 0 || button > 2) return std::nullopt;
    // Relies on the three mouse codes being adjacent: button 2 gives Mouse0 + 2, which is Mouse2.
    return static_cast<KeyCode>(keyIndex(KeyCode::Mouse0) + static_cast<std::size_t>(button));
}

}  // namespace ragbox
