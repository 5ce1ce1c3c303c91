#include "platform/web/Browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/web/WebAddress.h"

extern char** environ;

namespace ragbox {
namespace {

constexpr const char* kOpener = "xdg-open";

// Waits for the opener in the background so it leaves no zombie; the thread touches
// nothing but the process id, so it may safely outlive everything else.
void reapInBackground(pid_t pid) {
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace

bool Browser::open(std::string_view address, Log& log) {
    const std::optional<std::string> checked = Browser::checked(address, log);
    return checked && spawnOpener(*checked, log);
}

bool Browser::spawnOpener(const std::string& address, Log& log) {
    std::string program = kOpener;
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The opener needs none of our files (the settings database, sockets).
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t pid = 0;
    const int result = posix_spawnp(&pid, kOpener, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) {
        log.error("cannot open " + WebAddress::redact(address) + " in the browser: " + kOpener +
                  " could not be started (" + std::strerror(result) + ")");
        return false;
    }
    reapInBackground(pid);
    log.info("opened " + WebAddress::redact(address) + " in the browser");
    return true;
}

}  // namespace ragbox
