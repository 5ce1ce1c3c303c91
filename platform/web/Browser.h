#pragma once
// Opens a web address in the desktop's browser through its opener program (xdg-open), run
// directly with the address as its one argument: no shell ever sees the address, and only
// http and https addresses are passed on.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/web/WebAddress.h"

namespace ragbox {

class Browser {
public:
    /// Starts the opener for `address`; false (with a logged error naming the redacted
    /// address) when the address is refused or the opener cannot be started. Does not wait
    /// for the opener, which is reaped in the background.
    static bool open(std::string_view address, Log& log);

private:
    /// The address as it is passed on, or nothing (with the error logged) when it is refused;
    /// the same check for the desktop's opener and the browser's new tab.
    static std::optional<std::string> checked(std::string_view address, Log& log);
    static bool spawnOpener(const std::string& address, Log& log);
};

inline std::optional<std::string> Browser::checked(std::string_view address, Log& log) {
    std::string error;
    const std::optional<WebAddress> parsed = WebAddress::parseHttp(address, "opened", error);
    if (!parsed) {
        log.error("cannot open " + WebAddress::redact(address) + " in the browser: " + error);
        return std::nullopt;
    }
    return parsed->full();
}

}  // namespace ragbox
