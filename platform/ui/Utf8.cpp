/*
 * Splits text into characters by lead byte, and counts or trims by stepping forward with
 * characterAt(). Each step covers at least one byte, so malformed text cannot stall the loops.
 */
#include "platform/ui/Utf8.h"

namespace ragbox::utf8 {
namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

}  // namespace

// `offset` must be below the text's size. The bytes E2 82 AC form one character, but a cut-off E2
// 82 yields just E2, and 82 then counts separately.
std::string_view characterAt(std::string_view text, std::size_t offset) {
    const std::size_t wanted = sequenceLength(static_cast<unsigned char>(text[offset]));
    std::size_t n = 1;
    while (n < wanted && offset + n < text.size() &&
           isContinuation(static_cast<unsigned char>(text[offset + n]))) {
        ++n;
    }
    return text.substr(offset, n == wanted ? n : 1);
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += characterAt(text, i).size()) ++count;
    return count;
}

void popBack(std::string& text) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); i += characterAt(text, i).size()) start = i;
    text.resize(text.empty() ? 0 : start);
}

}  // namespace ragbox::utf8
