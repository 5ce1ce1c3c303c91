// The web build reads and writes floating-point text with fromCharsPortable and
// toCharsPortable (its libc++ lacks the floating-point std::from_chars and std::to_chars):
// reading must agree with std::from_chars on everything the loaders, the input scripts, the
// settings and the inspector feed it; writing must read back to the same float in no more
// significant digits than std::to_chars takes.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "platform/core/NumberChars.h"

namespace ragbox {
namespace {

// Reads one text with both readers and compares error code, stopping point, value and sign. Both
// outputs start at -7.25 because std::from_chars leaves its output untouched when it fails, so a
// portable reader that writes something on failure shows up as a different value.
template <class T>
void expectSameAsStandard(const std::string& text) {
    SCOPED_TRACE("\"" + text + "\"");
    const char* first = text.data();
    const char* last = text.data() + text.size();
    T standard = T(-7.25);
    T portable = T(-7.25);
    const std::from_chars_result want = std::from_chars(first, last, standard);
    const std::from_chars_result got = fromCharsPortable(first, last, portable);
    EXPECT_EQ(got.ec, want.ec);
    // The stopping points are compared as offsets from the start, so a failure prints a character
    // count instead of two addresses.
    EXPECT_EQ(got.ptr - first, want.ptr - first);
    // NaN compares unequal even to itself, so two NaN results need their own branch.
    if (std::isnan(standard)) {
        EXPECT_TRUE(std::isnan(portable));
    } else {
        EXPECT_EQ(portable, standard);
        // -0 == 0 holds, so only the sign bit tells whether "-0" kept its minus.
        EXPECT_EQ(std::signbit(portable), std::signbit(standard));
    }
}

TEST(NumberCharsTest, ReadsAsTheStandardLibraryDoes) {
    // Many entries are there for where reading stops. "1e" and "1e+" read as 1 and stop before the
    // "e", since an exponent without digits is not part of the number; "0x1p3" reads as 0 and
    // stops at the "x". std::from_chars takes neither a leading plus nor leading space, so "+1"
    // and " 1" must fail.
    const char* cases[] = {
        "0",
        "-0",
        "1",
        "42",
        "-3.5",
        "0.1",
        ".5",
        "-.5",
        "5.",
        "1e3",
        "1E-3",
        "2.5e+2",
        "1e",
        "1e+",
        "12abc",
        "3.25 4",
        "1,5",
        "inf",
        "-INF",
        "infinity",
        "nan",
        "NaN(1)",
        "0x1p3",
        "-0x10",
        "+1",
        " 1",
        "",
        "-",
        ".",
        "-.",
        "e5",
        "abc",
        "1e400",
        "-1e400",
        "1e-400",
        "340282346638528859811704183484516925440",
        "3.4028236e38",
        "1.17549435e-38",
        "123456789012345678901234567890",
        "0.000000000000000000000000000001",
    };
    for (const char* text : cases) {
        // Both widths run because their limits differ: 3.4028236e38 rounds past the largest float
        // but is an ordinary double.
        expectSameAsStandard<float>(text);
        expectSameAsStandard<double>(text);
    }
}

TEST(NumberCharsTest, StopsAtTheGivenEndEvenInsideAWiderString) {
    const std::string text = "12.5e3";
    float value = 0;
    // The end lies after "12.5", with "e3" still following in memory. A reader that looked for a
    // terminator instead of honouring the end would return 12500.
    const std::from_chars_result result = fromCharsPortable(text.data(), text.data() + 4, value);
    EXPECT_EQ(result.ec, std::errc{});
    EXPECT_EQ(result.ptr, text.data() + 4);
    EXPECT_EQ(value, 12.5f);
}

// Significant digits of a number's text: those of the mantissa, less leading zeros.
int significantDigits(std::string text) {
    // Without an exponent find_first_of gives npos and substr keeps the whole text. "2.5e-07" is
    // cut to "2.5", which counts as two digits.
    text = text.substr(0, text.find_first_of("eE"));
    int count = 0;
    bool leading = true;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        // Only zeros before the first other digit are skipped: "0.1" counts 1, "100" counts 3, and
        // "0" or "inf" counts 0. Writing 1e10 out in full would therefore count 11 digits against
        // 1 for "1e+10".
        if (leading && c == '0') continue;
        leading = false;
        ++count;
    }
    return count;
}

TEST(NumberCharsTest, WritesTheShortestTextThatReadsBackToTheSameFloat) {
    // 16777217 is 2^24 + 1, which a float cannot hold, so that entry is really 16777216. The
    // zeros, the infinities and the smallest subnormal cover the ends of the range.
    const float cases[] = {
        0.0f,
        -0.0f,
        1.0f,
        -1.5f,
        0.1f,
        1.0f / 3.0f,
        2.5e-7f,
        123456.78f,
        1e10f,
        16777217.0f,
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::min(),
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        9.99999e-5f,
        0.3f,
        100.0f,
        7e22f,
    };
    for (float value : cases) {
        char portable[32];
        char standard[32];
        const std::to_chars_result got =
            toCharsPortable(portable, portable + sizeof portable, value);
        const std::to_chars_result want =
            std::to_chars(standard, standard + sizeof standard, value);
        ASSERT_EQ(got.ec, std::errc{});
        // to_chars writes no terminator, so the text's length has to come from the returned
        // pointer.
        const std::string text(portable, got.ptr);
        SCOPED_TRACE(text + " for " + std::string(standard, want.ptr));
        float back = 0;
        // The text is read back by the standard reader, so a mistake in the portable writer cannot
        // be hidden by a matching one in the portable reader.
        const std::from_chars_result read =
            std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(read.ptr, text.data() + text.size());
        EXPECT_EQ(back, value);
        EXPECT_EQ(std::signbit(back), std::signbit(value));
        // Digit counts are compared instead of the texts, which leaves the writer free to lay out
        // the exponent or the decimal point differently.
        EXPECT_LE(significantDigits(text), significantDigits(std::string(standard, want.ptr)));
    }
    // NaN stays out of the table because the read-back comparison would fail for it; its text is
    // checked instead.
    float nan = std::numeric_limits<float>::quiet_NaN();
    char text[32];
    const std::to_chars_result written = toCharsPortable(text, text + sizeof text, nan);
    EXPECT_EQ(std::string(text, written.ptr), "nan");
}

TEST(NumberCharsTest, WritesFixedNotationDigitForDigitAsTheStandardLibrary) {
    // Rounding must follow the exact binary value: 2.675 is stored slightly below 2.675 and gives
    // "2.67" at two digits, while 0.5 at none is an exact tie that goes to the even "0".
    const double cases[] = {0.0, 1.0, 42.0, 1e15, 123456789012345678.0, 1e300, 3.0e38, 0.5, 2.675};
    for (double value : cases) {
        for (int precision : {0, 2}) {
            // Fixed notation writes large values in full: 1e300 with two decimals takes 301
            // digits, a point and two more, 304 characters.
            char portable[400];
            char standard[400];
            const auto got =
                toCharsFixedPortable(portable, portable + sizeof portable, value, precision);
            const auto want = std::to_chars(standard, standard + sizeof standard, value,
                                            std::chars_format::fixed, precision);
            EXPECT_EQ(std::string(portable, got.ptr), std::string(standard, want.ptr));
        }
    }
}

TEST(NumberCharsTest, ReportsTooSmallABuffer) {
    char text[3];
    // 0.125 needs at least four characters even as ".125", so three cannot hold it. As with
    // std::to_chars, the returned pointer is then the end of the buffer.
    const std::to_chars_result result = toCharsPortable(text, text + sizeof text, 0.125f);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
    EXPECT_EQ(result.ptr, text + sizeof text);
}

}  // namespace
}  // namespace ragbox
