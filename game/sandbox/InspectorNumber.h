#pragma once
// The text form of the inspector's numbers. Fields are loaded as whole numbers (the "0"
// pattern: rounded half away from zero, no decimal separator) and read back with the usual
// float grammar of a culture: surrounding white space, one leading sign, group separators in
// the whole part, one decimal separator and an exponent. The culture is "C" (invariant)
// unless the owner passes another, e.g. InspectorNumber(*InspectorNumber::Culture::named("de-DE")).
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ragbox {

class InspectorNumber {
public:
    /// The symbols a culture writes numbers with (UTF-8).
    struct Culture {
        std::string decimalSeparator = ".";
        std::string groupSeparator = ",";
        std::string negativeSign = "-";
        std::string positiveSign = "+";

        /// "C" (or "" / "invariant"), "en-US", "de-DE" or "fr-FR"; nothing for other names.
        static std::optional<Culture> named(std::string_view name);
    };

    /// Numbers in the "C" culture.
    InspectorNumber();
    explicit InspectorNumber(Culture culture) : culture_(std::move(culture)) {}

    const Culture& culture() const { return culture_; }

    /// The number the whole of `text` spells, or nothing: empty text, letters, a second
    /// sign or separator, a number beyond a float ("1e39") and "Infinity"/"NaN" are refused.
    /// Values too small for a float become zero of their sign.
    std::optional<float> parse(std::string_view text) const;

    /// `value` rounded to a whole number, half away from zero, written with at least
    /// `minimumDigits` digits ("0" is 1, "00" is 2, so 7 -> "07"). A value that rounds to
    /// zero is written "0", whatever its sign; non-finite values as "Infinity", "-Infinity"
    /// and "NaN".
    std::string format(double value, int minimumDigits = 1) const;

private:
    struct Scan;
    bool skipSymbol(std::string_view text, size_t& at, const std::string& symbol) const;
    bool skipGroupSeparator(std::string_view text, size_t& at) const;
    bool scanMantissa(std::string_view text, size_t& at, Scan& scan) const;
    static void scanExponent(std::string_view text, size_t& at, Scan& scan);
    static std::optional<float> toFloat(const Scan& scan);

    Culture culture_;
};

}  // namespace ragbox
