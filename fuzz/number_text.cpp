// Fuzzes the inspector's number text (game/sandbox/InspectorNumber): the first byte picks
// the culture, the rest is the typed text. Any bytes that form a float are formatted too.
//
// Besides crashes, sanitizer reports, leaks and hangs, these are findings (the target aborts):
// an accepted text that is not finite, or whose value differs from the C library's reading
// of the same digits (in the "C" culture); a formatted value that does not read back as the
// value rounded, or a non-finite one that reads back at all; a padded text too short.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/support/FuzzCheck.h"
#include "game/sandbox/InspectorNumber.h"

namespace {

using namespace ragbox;
using fuzz::FuzzCheck;

constexpr const char* kTarget = "number_text";
constexpr const char* kCultures[] = {"C", "de-DE", "fr-FR"};

const InspectorNumber& numberIn(uint8_t choice) {
    static const InspectorNumber numbers[] = {
        InspectorNumber(), InspectorNumber(*InspectorNumber::Culture::named(kCultures[1])),
        InspectorNumber(*InspectorNumber::Culture::named(kCultures[2]))};
    return numbers[choice % 3];
}

// The C library reads the same number once white space and group separators are gone.
void compareWithStrtof(std::string_view text, float parsed) {
    std::string plain;
    for (char c : text) {
        if (c != ',' && c != ' ' && (c < '\t' || c > '\r')) plain += c;
    }
    char* end = nullptr;
    errno = 0;
    const float expected = std::strtof(plain.c_str(), &end);
    if (*end != '\0' || std::memcmp(&expected, &parsed, sizeof parsed) != 0) {
        FuzzCheck::finding(kTarget, "the value differs from strtof's: '" + plain + "'");
    }
}

void checkFormat(const InspectorNumber& number, float value) {
    const std::optional<float> back = number.parse(number.format(value));
    if (!std::isfinite(value)) {
        if (back) FuzzCheck::finding(kTarget, "a non-finite value read back");
        return;
    }
    if (!back || *back != std::round(value)) {
        FuzzCheck::finding(kTarget, "'" + number.format(value) + "' does not read back");
    }
    if (number.format(value, 2).find_first_of("0123456789") + 2 > number.format(value, 2).size()) {
        FuzzCheck::finding(kTarget, "a padded text has fewer than two digits");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const InspectorNumber& number = numberIn(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::optional<float> parsed = number.parse(text);
    if (parsed) {
        if (!std::isfinite(*parsed)) FuzzCheck::finding(kTarget, "an accepted text is not finite");
        if (data[0] % 3 == 0) compareWithStrtof(text, *parsed);
        checkFormat(number, *parsed);
    }
    if (text.size() >= sizeof(float)) {
        float bits;
        std::memcpy(&bits, text.data(), sizeof bits);
        checkFormat(number, bits);
    }
    return 0;
}
