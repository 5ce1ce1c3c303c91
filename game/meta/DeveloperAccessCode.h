#pragma once
// The developer access code that unlocks the reserved profile names. It is a setting of its
// own, kept out of the player's settings store (so that a data reset cannot remove it) and out
// of every registered field (so that no state dump or inspector shows it): the file
// config/developer_access.json in the assets folder, {"accessCode": "..."}. The environment
// variable RAGBOX_DEVELOPER_ACCESS_CODE, when set, takes its place. The code is never logged;
// problems with the file are, naming the file only.
#include <optional>
#include <string>
#include <string_view>

namespace ragbox {

class Log;

class DeveloperAccessCode {
public:
    /// Name of the environment variable that overrides the file.
    static constexpr const char* kEnvironmentVariable = "RAGBOX_DEVELOPER_ACCESS_CODE";
    /// The file under the assets folder.
    static constexpr const char* kFile = "config/developer_access.json";

    /// Reads the code from the environment or from `assetRoot`/config/developer_access.json.
    /// Without a usable code (logged) no text ever matches.
    static DeveloperAccessCode load(const std::string& assetRoot, Log& log);
    /// A code given directly.
    explicit DeveloperAccessCode(std::optional<std::string> code) : code_(std::move(code)) {}

    /// Whether `typed` is exactly the code (case-sensitive). The time taken depends only on
    /// the length of `typed`, never on the code's content or length.
    bool matches(std::string_view typed) const;

    /// Equality of two texts in time that depends on the length of `typed` only.
    static bool constantTimeEquals(std::string_view typed, std::string_view secret);

private:
    static std::optional<std::string> readFile(const std::string& path, Log& log);

    std::optional<std::string> code_;
};

}  // namespace ragbox
