// The web build reads floating-point text with fromCharsPortable (its libc++ lacks the
// floating-point std::from_chars): it must agree with std::from_chars on everything the
// loaders, the input scripts, the settings and the inspector feed it.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/core/CharsToNumber.h"

namespace ragbox {
namespace {

// Parses one text with both functions and requires the same error code, the same stopping place
// and the same value.
template <class T>
void expectSameAsStandard(const std::string& text) {
    SCOPED_TRACE("\"" + text + "\"");
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars leaves its output alone on failure, so both start from the same unlikely
    // value; a portable parser that wrote something on failure would no longer match.
    T standard = T(-7.25);
    T portable = T(-7.25);
    const std::from_chars_result want = std::from_chars(first, last, standard);
    const std::from_chars_result got = fromCharsPortable(first, last, portable);
    EXPECT_EQ(got.ec, want.ec);
    EXPECT_EQ(got.ptr - first, want.ptr - first);
    // A NaN is not equal even to itself, so it needs its own check.
    if (std::isnan(standard)) {
        EXPECT_TRUE(std::isnan(portable));
    } else {
        EXPECT_EQ(portable, standard);
        // -0 and 0 compare equal, so only the sign bit tells them apart.
        EXPECT_EQ(std::signbit(portable), std::signbit(standard));
    }
}

TEST(CharsToNumberTest, ReadsAsTheStandardLibraryDoes) {
    const char* cases[] = {
        "0", "-0", "1", "42", "-3.5", "0.1", ".5", "-.5", "5.", "1e3", "1E-3", "2.5e+2", "1e",
        "1e+", "12abc", "3.25 4", "1,5", "inf", "-INF", "infinity", "nan", "NaN(1)", "0x1p3",
        "-0x10", "+1", " 1", "", "-", ".", "-.", "e5", "abc", "1e400", "-1e400", "1e-400",
        "340282346638528859811704183484516925440", "3.4028236e38", "1.17549435e-38",
        "123456789012345678901234567890", "0.000000000000000000000000000001",
    };
    // The type matters at the limits: 3.4028236e38 is out of range for float but fits a double.
    for (const char* text : cases) {
        expectSameAsStandard<float>(text);
        expectSameAsStandard<double>(text);
    }
}

TEST(CharsToNumberTest, StopsAtTheGivenEndEvenInsideAWiderString) {
    const std::string text = "12.5e3";
    float value = 0;
    // Only "12.5" lies within the given range; reading on to the exponent would give 12500.
    const std::from_chars_result result = fromCharsPortable(text.data(), text.data() + 4, value);
    EXPECT_EQ(result.ec, std::errc{});
    EXPECT_EQ(result.ptr, text.data() + 4);
    EXPECT_EQ(value, 12.5f);
}

}  // namespace
}  // namespace ragbox
