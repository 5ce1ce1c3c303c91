/*
 * Checks the mapping between key codes and their names in both directions, and the one from mouse
 * button numbers to keys. A loop over the whole range of codes shows that each has a name of its
 * own that leads back to it. That alone would also hold if two names were swapped, so a table pins
 * down particular names. Unknown input has to give an empty result and not some default key.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/input/KeyCode.h"

namespace ragbox {
namespace {

TEST(InputKeyNames, EveryKeyRoundTripsThroughItsOwnDistinctName) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < kKeyCodeCount; ++i) {
        // The cast relies on the codes running from 0 without gaps; a gap would show up here as a
        // key without a usable name.
        const auto key = static_cast<KeyCode>(i);
        const std::string_view name = keyName(key);
        ASSERT_FALSE(name.empty()) << "key " << i;
        EXPECT_TRUE(seen.insert(std::string(name)).second) << "duplicate name " << name;
        EXPECT_EQ(keyFromName(name), key) << name;
    }
}

TEST(InputKeyNames, NamesTheGameUses) {
    // The last two rows differ from the others only in case, which the lookup ignores.
    const struct {
        const char* name;
        KeyCode key;
    } cases[] = {
        {"space", KeyCode::Space},
        {"left shift", KeyCode::LeftShift},
        {"right shift", KeyCode::RightShift},
        {"left ctrl", KeyCode::LeftControl},
        {"right ctrl", KeyCode::RightControl},
        {"left alt", KeyCode::LeftAlt},
        {"right alt", KeyCode::RightAlt},
        {"escape", KeyCode::Escape},
        {"return", KeyCode::Return},
        {"tab", KeyCode::Tab},
        {"backspace", KeyCode::Backspace},
        {"up", KeyCode::UpArrow},
        {"down", KeyCode::DownArrow},
        {"left", KeyCode::LeftArrow},
        {"right", KeyCode::RightArrow},
        {"a", KeyCode::A},
        {"z", KeyCode::Z},
        {"r", KeyCode::R},
        {"0", KeyCode::Digit0},
        {"9", KeyCode::Digit9},
        {"f1", KeyCode::F1},
        {"f12", KeyCode::F12},
        {"mouse 0", KeyCode::Mouse0},
        {"mouse 2", KeyCode::Mouse2},
        {"page up", KeyCode::PageUp},
        {"page down", KeyCode::PageDown},
        {"delete", KeyCode::Delete},
        {"-", KeyCode::Minus},
        {"/", KeyCode::Slash},
        {"Space", KeyCode::Space},
        {"LEFT SHIFT", KeyCode::LeftShift},
    };
    for (const auto& c : cases) EXPECT_EQ(keyFromName(c.name), c.key) << c.name;
}

TEST(InputKeyNames, UnknownNamesFindNothing) {
    // Apart from case the match is exact: a missing, doubled or leading space fails, as do names
    // one past a series, such as "f13". "Count" is an enumerator, not a key.
    for (const char* name :
         {"", "spcae", "leftshift", "left  shift", " space", "f13", "mouse 3", "Count"}) {
        EXPECT_EQ(keyFromName(name), std::nullopt) << '"' << name << '"';
    }
    EXPECT_EQ(keyName(KeyCode::Count), "");
}

// Numbers beside the range 0 to 2 give no key on either side, so a caller has to check the result
// before using it.
TEST(InputKeyNames, MouseButtonsAreTheMouseKeys) {
    EXPECT_EQ(mouseButtonKey(0), KeyCode::Mouse0);
    EXPECT_EQ(mouseButtonKey(1), KeyCode::Mouse1);
    EXPECT_EQ(mouseButtonKey(2), KeyCode::Mouse2);
    EXPECT_EQ(mouseButtonKey(3), std::nullopt);
    EXPECT_EQ(mouseButtonKey(-1), std::nullopt);
}

}  // namespace
}  // namespace ragbox
