// The inspector's number text: what the float grammar accepts and refuses in each culture,
// and the whole-number patterns the fields and the clock are written with.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/sandbox/InspectorNumber.h"

namespace ragbox::test {
namespace {

// These tests pin down two directions of InspectorNumber: parse, which turns typed text into an
// optional float under a culture's separators, and format, which writes a rounded whole number.
// Parsing is checked with tables of text and expected value, where an empty optional means the
// text is refused. The last test joins the two by feeding formatted text back into parse. The
// helper below dereferences the looked-up culture unchecked, so it may be given known names only.
InspectorNumber inCulture(const char* name) {
    return InspectorNumber(*InspectorNumber::Culture::named(name));
}

struct ParseCase {
    std::string text;
    std::optional<float> expected;
};

// Whether a value exists is asserted before the value is read, so neither optional is dereferenced
// empty. Values are compared exactly, which demands the nearest float and not merely a close one.
// A failed assertion leaves this helper only, and the calling test goes on with its next table.
void expectParses(const InspectorNumber& number, const std::vector<ParseCase>& cases) {
    for (const ParseCase& c : cases) {
        const std::optional<float> parsed = number.parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << "'" << c.text << "'";
        if (c.expected) {
            EXPECT_EQ(*parsed, *c.expected) << "'" << c.text << "'";
        }
    }
}

// Group separators may stand anywhere after the first digit, even doubled or trailing, so "1,,2,3"
// reads as 123. 16777217 is 2^24 + 1, halfway between two floats, and goes to the even one,
// 16777216. Results too small for a float become zero, and exponents too long for an integer type
// must still work.
TEST(InspectorNumber, InvariantCultureAcceptsTheFloatGrammar) {
    expectParses(InspectorNumber(), {
                                        {"3", 3.0f},
                                        {"  -1.5\t", -1.5f},
                                        {"+2.25", 2.25f},
                                        {"1,234.5", 1234.5f},
                                        {"1,,2,3", 123.0f},
                                        {"12,", 12.0f},
                                        {".5", 0.5f},
                                        {"5.", 5.0f},
                                        {"1e3", 1000.0f},
                                        {"2.5E-1", 0.25f},
                                        {"1e+2", 100.0f},
                                        {"007", 7.0f},
                                        {"0.1", 0.1f},
                                        {"16777217", 16777216.0f},
                                        {"3.4028234e38", std::numeric_limits<float>::max()},
                                        {"1e-50", 0.0f},
                                        {"1e-99999999999999999999", 0.0f},
                                        {"0e99999999999", 0.0f},
                                    });
}

// A separator before the first digit or after the decimal point is refused, as are values beyond
// the float range: 1e39 gives no value instead of infinity. The last literal is split because a
// hex escape would otherwise swallow the zeros after it.
TEST(InspectorNumber, InvariantCultureRefusesEverythingElse) {
    for (const char* text : {"",
                             "   ",
                             "-",
                             "+",
                             ".",
                             "abc",
                             "1a",
                             "a1",
                             "1.2.3",
                             "1,234,5.6.7",
                             ",5",
                             "1.5,0",
                             "--1",
                             "+-1",
                             "- 1",
                             "1-",
                             "1e",
                             "1e+",
                             "e5",
                             "1 2",
                             "1e5.5",
                             "0x10",
                             "Infinity",
                             "-Infinity",
                             "NaN",
                             "inf",
                             "1e39",
                             "-1e39",
                             "3.5e38",
                             "1e99999999999999999999",
                             "1\xC2\xA0"
                             "000"}) {
        EXPECT_FALSE(InspectorNumber().parse(text).has_value()) << "'" << text << "'";
    }
}

TEST(InspectorNumber, OtherCulturesUseTheirOwnSeparators) {
    expectParses(inCulture("de-DE"), {
                                         {"1,5", 1.5f},
                                         {"1.234,5", 1234.5f},
                                         {"1.5", 15.0f},  // '.' groups digits there
                                         {"1,5,0", std::nullopt},
                                         {"-0,25e1", -2.5f},
                                     });
    // Both a no-break space (the bytes C2 A0) and a plain space group digits here, while '.' has
    // no role and makes the text invalid.
    expectParses(inCulture("fr-FR"), {
                                         {"1\xC2\xA0"
                                          "234,5",
                                          1234.5f},
                                         {"1 234,5", 1234.5f},
                                         {"1.5", std::nullopt},
                                     });
    EXPECT_FALSE(InspectorNumber::Culture::named("xx-YY").has_value());
    // "C" groups with the comma like the invariant culture, so "1,5" is 15 and not one and a half.
    EXPECT_EQ(inCulture("C").parse("1,5"), 15.0f);
}

TEST(InspectorNumber, TinyValuesKeepTheirSign) {
    const std::optional<float> tiny = InspectorNumber().parse("-1e-60");
    ASSERT_TRUE(tiny.has_value());
    EXPECT_EQ(*tiny, 0.0f);
    // Negative zero compares equal to zero, so only the sign bit shows that the minus survived.
    EXPECT_TRUE(std::signbit(*tiny));
    EXPECT_EQ(InspectorNumber().parse("1e-40"), 1e-40f);  // a subnormal float is kept
}

// Ties leave zero, so 2.5 gives "3" where rounding to even would give "2". The digit count is a
// minimum width padded with zeros, and the sign is not counted in it: -5 at two digits is "-05",
// while 123 stays whole. A result of zero never carries a minus. 0.49999997f lies just under one
// half, where adding 0.5 in float arithmetic would wrongly reach 1.
TEST(InspectorNumber, WholePatternRoundsHalfAwayFromZero) {
    struct Case {
        double value;
        int digits;
        const char* expected;
    };
    const InspectorNumber number;
    for (const Case& c : std::vector<Case>{
             {2.6, 1, "3"},
             {-1.4, 1, "-1"},
             {1.5, 1, "2"},
             {2.5, 1, "3"},
             {-2.5, 1, "-3"},
             {0.4, 1, "0"},
             {-0.4, 1, "0"},
             {-0.0, 1, "0"},
             {0.49999997f, 1, "0"},
             {270.0, 1, "270"},
             {7, 2, "07"},
             {0, 2, "00"},
             {59, 2, "59"},
             {123, 2, "123"},
             {-5, 2, "-05"},
             {1e30f, 1, "1000000015047466219876688855040"},
             {std::numeric_limits<double>::infinity(), 1, "Infinity"},
             {-std::numeric_limits<double>::infinity(), 1, "-Infinity"},
             {std::nan(""), 1, "NaN"},
         }) {
        EXPECT_EQ(number.format(c.value, c.digits), c.expected) << c.value;
    }
}

TEST(InspectorNumber, LoadedTextReadsBackAsTheRoundedValue) {
    for (const char* culture : {"C", "de-DE", "fr-FR"}) {
        const InspectorNumber number = inCulture(culture);
        // 359.5 must come back as 360. Floats from 2^23 upwards have no fraction, so the two huge
        // values return unchanged, and 3.4e38 must still fit the range that parse accepts.
        for (float value : {2.6f, -1.4f, 0.4f, 359.5f, -1e20f, 3.4e38f, 8388607.5f}) {
            EXPECT_EQ(number.parse(number.format(value)), std::round(value))
                << culture << " " << value;
        }
    }
}

}  // namespace
}  // namespace ragbox::test
