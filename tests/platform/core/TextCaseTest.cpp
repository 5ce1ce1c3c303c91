// Lower-casing of UTF-8 names by Unicode's simple case mappings.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/TextCase.h"

namespace ragbox::test {
namespace {

TEST(TextCaseTest, LowerCasesLatinGreekAndCyrillicAndLeavesTheRestAlone) {
    struct Case {
        const char* typed;
        const char* lower;
        const char* what;
    };
    for (Case c : {
             Case{"MarvoDorsk", "marvodorsk", "ASCII"},
             Case{"ÄÖÜ ÉÈÊ ÇÑ ÅØÆ Þ", "äöü éèê çñ åøæ þ", "Latin-1 letters"},
             Case{"ŁĄĆĘŃŚŹŻ ŐŰ Č Ğ Ÿ", "łąćęńśźż őű č ğ ÿ", "Latin Extended-A, alternating pairs"},
             Case{"ǄǅǇ", "ǆǆǉ", "digraphs, title case included"},
             Case{"ΑΒΓΔ ΏΆ ΣΊΣΥΦΟΣ", "αβγδ ώά σίσυφοσ", "Greek, capital sigma to plain sigma"},
             Case{"МОСКВА ЁЖИК Ѣ Ґ", "москва ёжик ѣ ґ", "Cyrillic, its Extended range too"},
             Case{"ＡＢＣ Ⓐ Ⅻ", "ａｂｃ ⓐ ⅻ", "full-width, circled and Roman numeral letters"},
             Case{"𐐀𐐁 𞤀", "𐐨𐐩 𞤢", "four-byte letters (Deseret, Adlam)"},
             Case{"İ", "i", "capital I with dot keeps one code point"},
             Case{"ß ſ 名前 42 😀 áé", "ß ſ 名前 42 😀 áé", "no upper case: unchanged"},
         }) {
        EXPECT_EQ(lowerCase(std::string(c.typed)), c.lower) << c.what;
    }
}

TEST(TextCaseTest, InvalidUtf8PassesThroughByteForByte) {
    struct Case {
        std::string typed;
        std::string lower;
        const char* what;
    };
    // Bad bytes are kept, and the letters around them are still converted. The last two rows are
    // well formed in shape but decode to forbidden values: ED A0 80 gives U+D800, and F4 90 80 80
    // gives U+110000, one past the limit.
    for (const Case& c : {
             // The literals are split because a hex escape takes in every hex digit that follows,
             // so B directly after \xFF would become part of the escape.
             Case{"A\xFF"
                  "B",
                  "a\xFF"
                  "b",
                  "a byte that starts nothing"},
             Case{"\xC3", "\xC3", "a sequence cut short at the end"},
             Case{"\xC3(", "\xC3(", "a lead byte without its continuation"},
             Case{"\xC0\x81", "\xC0\x81", "an overlong A is not lower-cased"},
             Case{"\xED\xA0\x80", "\xED\xA0\x80", "a surrogate"},
             Case{"\xF4\x90\x80\x80", "\xF4\x90\x80\x80", "past U+10FFFF"},
         }) {
        EXPECT_EQ(lowerCase(c.typed), c.lower) << c.what;
    }
}

TEST(TextCaseTest, EveryCodePointLowerCasesToALowerCaseFixedPoint) {
    // Lower-casing twice changes nothing, and never leaves the valid range.
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // Surrogates are halves of UTF-16 pairs, not characters in their own right, so they are
        // left out.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const char32_t lower = lowerCase(c);
        // ASSERT stops at the first failure, where EXPECT could print over a million. The cast
        // makes the code point print as a hex number.
        ASSERT_LE(lower, 0x10FFFFu) << std::hex << static_cast<uint32_t>(c);
        // Catches a mapping that stops half way: U+01C4 has to go straight to U+01C6, not to the
        // title-case U+01C5, which would change again on a second pass.
        ASSERT_EQ(lowerCase(lower), lower) << std::hex << static_cast<uint32_t>(c);
    }
}

}  // namespace
}  // namespace ragbox::test
