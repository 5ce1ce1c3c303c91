#pragma once
// Lower-casing of UTF-8 text by Unicode's simple (one code point to one) case mappings, so
// names typed in any script compare the way the player wrote them.
#include <string>
#include <string_view>

namespace ragbox {

/// The lower-case form of one code point (the code point itself when it has none).
char32_t lowerCase(char32_t codePoint);
/// `text` with every code point lower-cased; bytes that are not valid UTF-8 pass unchanged.
std::string lowerCase(std::string_view text);

}  // namespace ragbox
