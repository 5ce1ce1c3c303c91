#pragma once
// Just enough UTF-8 for editing text one character at a time: typed text arrives as UTF-8
// and a character limit counts characters, not bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace ragbox::utf8 {

/// The bytes of the character starting at `offset` (one byte for a malformed sequence).
std::string_view characterAt(std::string_view text, std::size_t offset);
/// The number of characters in `text`.
std::size_t length(std::string_view text);
/// Removes the last character of `text`; does nothing to an empty text.
void popBack(std::string& text);

}  // namespace ragbox::utf8
