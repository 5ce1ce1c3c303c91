#pragma once
// Opens a web address in the desktop's browser through its opener program (xdg-open), run
// directly with the address as its one argument: no shell ever sees the address, and only
// http and https addresses are passed on.
#include <string_view>

namespace ragbox {

class Log;

class Browser {
public:
    /// Starts the opener for `address`; false (with a logged error naming the redacted
    /// address) when the address is refused or the opener cannot be started. Does not wait
    /// for the opener, which is reaped in the background.
    static bool open(std::string_view address, Log& log);

private:
    static bool spawnOpener(const std::string& address, Log& log);
};

}  // namespace ragbox
