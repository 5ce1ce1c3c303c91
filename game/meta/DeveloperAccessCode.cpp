#include "game/meta/DeveloperAccessCode.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace ragbox {

DeveloperAccessCode DeveloperAccessCode::load(const std::string& assetRoot, Log& log) {
    if (const char* fromEnvironment = std::getenv(kEnvironmentVariable)) {
        return DeveloperAccessCode(std::string(fromEnvironment));
    }
    return DeveloperAccessCode(readFile(assetRoot + "/" + kFile, log));
}

std::optional<std::string> DeveloperAccessCode::readFile(const std::string& path, Log& log) {
    std::ifstream in(path);
    if (!in) {
        log.error(path + ": cannot open the developer access setting; developer login is off");
        return std::nullopt;
    }
    const Json document = Json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("accessCode") ||
        !document["accessCode"].is_string() || document["accessCode"].get<std::string>().empty()) {
        log.error(path + ": /accessCode: expected a non-empty string; developer login is off");
        return std::nullopt;
    }
    return document["accessCode"].get<std::string>();
}

bool DeveloperAccessCode::matches(std::string_view typed) const {
    return code_ && constantTimeEquals(typed, *code_);
}

bool DeveloperAccessCode::constantTimeEquals(std::string_view typed, std::string_view secret) {
    if (secret.empty()) return false;
    // Every typed character is compared (with the secret repeated under it), so neither an
    // early mismatch nor the secret's length shortens or lengthens the loop.
    std::uint64_t difference = typed.size() ^ secret.size();
    for (size_t i = 0; i < typed.size(); ++i) {
        const auto expected = static_cast<unsigned char>(secret[i % secret.size()]);
        difference |= static_cast<unsigned char>(typed[i]) ^ expected;
    }
    // Read through a volatile so the compiler cannot turn the loop into an early exit.
    volatile std::uint64_t settled = difference;
    return settled == 0;
}

}  // namespace ragbox
