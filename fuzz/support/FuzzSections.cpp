/*
 * Cuts one input into the main text and its named sections in a single forward pass. The texts are
 * views into the input, which must outlive this object; only the names are copied.
 */
#include "fuzz/support/FuzzSections.h"

#include <algorithm>
#include <cctype>

namespace ragbox::fuzz {
namespace {

// The leading newline is part of the marker, so a header on the very first line counts as main
// text.
constexpr std::string_view kMarker = "\n%file ";

}  // namespace

FuzzSections::FuzzSections(std::string_view input) {
    size_t cut = input.find(kMarker);
    main_ = input.substr(0, cut);
    while (cut != std::string_view::npos) {
        const size_t headerStart = cut + kMarker.size();
        // Without a closing newline the header runs to the end of the input and the text is empty.
        const size_t headerEnd = std::min(input.find('\n', headerStart), input.size());
        const size_t next = input.find(kMarker, headerEnd);
        const size_t textStart = std::min(headerEnd + 1, input.size());
        const size_t textEnd = next == std::string_view::npos ? input.size() : next;
        addSection(input.substr(headerStart, headerEnd - headerStart),
                   input.substr(textStart, textEnd - textStart));
        cut = next;
    }
}

bool FuzzSections::plainName(std::string_view name) {
    if (name.empty() || name.size() > 32) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

void FuzzSections::addSection(std::string_view header, std::string_view text) {
    // A refused section is dropped together with its text.
    if (sections_.size() == kMaxSections || !plainName(header)) return;
    sections_.push_back({std::string(header), text});
}

}  // namespace ragbox::fuzz
