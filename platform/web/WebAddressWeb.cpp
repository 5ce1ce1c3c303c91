// The browser build's WebAddress (platform/web/WebAddress.cpp is the desktop's, on libcurl's
// parser): the browser's own URL parser, the one its fetch and window.open use, so that what
// is checked is still exactly what is later fetched or opened.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "platform/web/WebAddress.h"

namespace ragbox {
namespace {

// "1\nscheme\nfull\nredacted" for an absolute address, "0\nwhy" for anything else, in memory
// the caller frees.
// The JavaScript below is left as written.
// clang-format off
EM_JS(char*, parseInBrowser, (const char* text), {
    let answer;
    try {
        const url = new URL(UTF8ToString(text));
        const scheme = url.protocol.replace(/:$/, "");
        let redacted = scheme + "://" + url.hostname + (url.port ? ":" + url.port : "") + url.pathname;
        if (url.search) redacted += "?\u2026";
        answer = "1\n" + scheme + "\n" + url.href + "\n" + redacted;
    } catch (error) {
        answer = "0\nnot a valid web address (" + error.message + ")";
    }
    const size = lengthBytesUTF8(answer) + 1;
    const memory = _malloc(size);
    stringToUTF8(answer, memory, size);
    return memory;
});
// clang-format on

std::string lineOf(const std::string& text, std::size_t& at) {
    const std::size_t end = text.find('\n', at);
    std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? text.size() : end + 1;
    return line;
}

}  // namespace

std::optional<WebAddress> WebAddress::parse(std::string_view text, std::string& error) {
    const std::unique_ptr<char, decltype(&std::free)> answer(
        parseInBrowser(std::string(text).c_str()), &std::free);
    const std::string reply(answer.get());
    std::size_t at = 0;
    if (lineOf(reply, at) != "1") {
        error = lineOf(reply, at);
        return std::nullopt;
    }
    WebAddress address;
    address.scheme_ = lineOf(reply, at);
    address.full_ = lineOf(reply, at);
    address.redacted_ = lineOf(reply, at);
    return address;
}

}  // namespace ragbox
#endif
