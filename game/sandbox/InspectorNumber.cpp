#include "game/sandbox/InspectorNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/core/NumberChars.h"

namespace ragbox {
namespace {

// An exponent past this already makes any mantissa under a float's range overflow or
// underflow; clamping keeps the text handed to from_chars short.
constexpr long kExponentClamp = 100000;
constexpr int kMostDigitsPadded = 64;
constexpr std::string_view kNoBreakSpace = "\u00A0";

bool isWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

void skipWhite(std::string_view text, size_t& at) {
    while (at < text.size() && isWhite(text[at])) ++at;
}

}  // namespace

/// The number as read so far, in the plain form from_chars takes.
struct InspectorNumber::Scan {
    std::string mantissa;  // digits and at most one '.'
    bool negative = false;
    bool sawDigit = false;
    bool sawDecimal = false;
    long exponent = 0;
    /// Where the first significant digit sits relative to the decimal point (1 = units).
    long leadingPosition = 0;
    bool sawSignificant = false;
};

InspectorNumber::InspectorNumber() = default;

std::optional<InspectorNumber::Culture> InspectorNumber::Culture::named(std::string_view name) {
    if (name.empty() || name == "C" || name == "invariant" || name == "en-US") return Culture{};
    if (name == "de-DE") return Culture{",", ".", "-", "+"};
    if (name == "fr-FR") return Culture{",", std::string(kNoBreakSpace), "-", "+"};
    return std::nullopt;
}

std::optional<float> InspectorNumber::parse(std::string_view text) const {
    Scan scan;
    size_t at = 0;
    skipWhite(text, at);
    if (!skipSymbol(text, at, culture_.positiveSign)) {
        scan.negative = skipSymbol(text, at, culture_.negativeSign);
    }
    if (!scanMantissa(text, at, scan)) return std::nullopt;
    scanExponent(text, at, scan);
    skipWhite(text, at);
    if (at != text.size()) return std::nullopt;
    return toFloat(scan);
}

bool InspectorNumber::skipSymbol(std::string_view text, size_t& at,
                                 const std::string& symbol) const {
    if (symbol.empty() || text.substr(at, symbol.size()) != symbol) return false;
    at += symbol.size();
    return true;
}

// Where the group separator is a no-break space, a plain space typed for it counts too.
bool InspectorNumber::skipGroupSeparator(std::string_view text, size_t& at) const {
    if (skipSymbol(text, at, culture_.groupSeparator)) return true;
    if (culture_.groupSeparator != kNoBreakSpace || at >= text.size() || text[at] != ' ') {
        return false;
    }
    ++at;
    return true;
}

// Group separators count only between digits of the whole part: ",5" and "1.2,3" are refused.
bool InspectorNumber::scanMantissa(std::string_view text, size_t& at, Scan& scan) const {
    while (at < text.size()) {
        const char c = text[at];
        if (isDigit(c)) {
            if (c != '0' && !scan.sawSignificant) scan.sawSignificant = true;
            if (!scan.sawDecimal && scan.sawSignificant) ++scan.leadingPosition;
            if (scan.sawDecimal && !scan.sawSignificant) --scan.leadingPosition;
            scan.mantissa += c;
            scan.sawDigit = true;
            ++at;
        } else if (!scan.sawDecimal && skipSymbol(text, at, culture_.decimalSeparator)) {
            scan.mantissa += '.';
            scan.sawDecimal = true;
        } else if (scan.sawDigit && !scan.sawDecimal && skipGroupSeparator(text, at)) {
            continue;
        } else {
            break;
        }
    }
    return scan.sawDigit;
}

// An 'e' without digits after it is not part of the number (and so refuses the text).
void InspectorNumber::scanExponent(std::string_view text, size_t& at, Scan& scan) {
    if (at >= text.size() || (text[at] != 'e' && text[at] != 'E')) return;
    size_t digits = at + 1;
    const bool negative = digits < text.size() && text[digits] == '-';
    if (digits < text.size() && (text[digits] == '-' || text[digits] == '+')) ++digits;
    if (digits >= text.size() || !isDigit(text[digits])) return;
    long exponent = 0;
    for (; digits < text.size() && isDigit(text[digits]); ++digits) {
        exponent = std::min(exponent * 10 + (text[digits] - '0'), kExponentClamp);
    }
    scan.exponent = negative ? -exponent : exponent;
    at = digits;
}

std::optional<float> InspectorNumber::toFloat(const Scan& scan) {
    const std::string plain = scan.mantissa + "e" + std::to_string(scan.exponent);
    float value = 0;
    const auto [end, error] = fromChars(plain.data(), plain.data() + plain.size(), value);
    if (end != plain.data() + plain.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Out of range either way: too large is refused, too small is zero.
        if (scan.leadingPosition + scan.exponent > 0) return std::nullopt;
        value = 0;
    } else if (error != std::errc{} || !std::isfinite(value)) {
        return std::nullopt;
    }
    return scan.negative ? -value : value;
}

std::string InspectorNumber::format(double value, int minimumDigits) const {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? culture_.negativeSign + "Infinity" : "Infinity";
    const double whole = std::round(value);  // half away from zero
    char digits[400];
    const auto result = toCharsFixed(digits, digits + sizeof digits, std::fabs(whole), 0);
    std::string text(digits, result.ptr);
    const auto width = static_cast<size_t>(std::clamp(minimumDigits, 1, kMostDigitsPadded));
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return whole < 0 ? culture_.negativeSign + text : text;
}

}  // namespace ragbox
