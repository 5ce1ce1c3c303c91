// The browser build's Browser::open (platform/web/Browser.cpp is the desktop's): the address
// opens in a new tab that gets no handle back to the game's page (noopener), nor the page's
// address (noreferrer).
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/web/Browser.h"
#include "platform/web/WebAddress.h"

namespace ragbox {
namespace {

// With noopener, window.open gives back null whether or not a tab opened, so a blocked
// pop-up cannot be told apart; the browser itself tells the player.
// The JavaScript below is left as written.
// clang-format off
EM_JS(void, openInNewTab, (const char* address), {
    window.open(UTF8ToString(address), "_blank", "noopener,noreferrer");
});
// clang-format on

}  // namespace

bool Browser::open(std::string_view address, Log& log) {
    const std::optional<std::string> checked = Browser::checked(address, log);
    if (!checked) return false;
    openInNewTab(checked->c_str());
    log.info("opened " + WebAddress::redact(*checked) + " in a new tab");
    return true;
}

}  // namespace ragbox
#endif
