/*
 * Lower-cases UTF-8 by decoding one code point at a time, mapping it through a table of runs and
 * encoding the result onto the output. A decoded length of 0 marks a malformed byte, which is
 * copied as it stands before decoding resumes at the next one. The mapping looks at single code
 * points only, with no regard to language or neighbouring letters.
 */
#include "platform/core/TextCase.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace ragbox {
namespace {

// Covers every stride-th code point from first to last inclusive, and delta is added to reach the
// lower-case form. The stride must not be zero because the lookup divides by it.
struct CaseRun {
    char32_t first;
    char32_t last;
    int32_t delta;
    char32_t stride;
};

// Must stay sorted by first, with no overlaps, because the lookup is a binary search that checks a
// single run.
constexpr CaseRun kLowerRuns[] = {
#include "platform/core/LowerCaseTable.inc"
};

/// Length of the UTF-8 sequence starting at `text[at]` and its code point; 0 when the bytes
/// there are not a well-formed sequence (overlong, surrogate, out of range or cut short).
size_t decode(std::string_view text, size_t at, char32_t& codePoint) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The lead byte's high bits give the length: 0xC3 shifted right by 5 is 6, so two bytes. A
    // stray continuation byte such as 0x80 fits no case and yields 0.
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    if (length == 0 || at + length > text.size()) return 0;
    if (length == 1) {
        codePoint = lead;
        return 1;
    }
    // Keeps only the lead's payload bits; for two bytes the mask is 0x1F, so 0xC3 0x89 becomes 3,
    // then 3 * 64 + 9 = 0xC9.
    char32_t value = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    codePoint = value;
    return length;
}

void encode(char32_t codePoint, std::string& out) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace

char32_t lowerCase(char32_t codePoint) {
    if (codePoint < 0x80) return codePoint >= 'A' && codePoint <= 'Z' ? codePoint + 32 : codePoint;
    // The last run starting at or before the code point is the only one that can hold it.
    const CaseRun* run = std::upper_bound(std::begin(kLowerRuns), std::end(kLowerRuns), codePoint,
                                          [](char32_t c, const CaseRun& r) { return c < r.first; });
    if (run == std::begin(kLowerRuns)) return codePoint;
    --run;
    // With first 0x100 and stride 2, 0x102 is mapped but 0x101 lies between the steps and is
    // returned unchanged.
    if (codePoint > run->last || (codePoint - run->first) % run->stride != 0) return codePoint;
    return static_cast<char32_t>(static_cast<int32_t>(codePoint) + run->delta);
}

std::string lowerCase(std::string_view text) {
    std::string out;
    // Only a first estimate, since a mapped code point may encode to a different number of bytes.
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        char32_t codePoint = 0;
        size_t length = decode(text, at, codePoint);
        if (length == 0) {
            out += text[at++];
            continue;
        }
        encode(lowerCase(codePoint), out);
        at += length;
    }
    return out;
}

}  // namespace ragbox
