/*
 * Matches the version line only at the very first character, so a leading blank line prevents the
 * swap.
 */
#include "platform/render/gl/GlWebShaderPrelude.h"

#include <cstring>

namespace ragbox {

std::string GlWebShaderPrelude::adapt(const char* source) {
    const std::size_t length = std::strlen(kDesktopVersion);
    if (std::strncmp(source, kDesktopVersion, length) != 0) return source;
    return std::string(kEsPrelude) + (source + length);
}

}  // namespace ragbox
