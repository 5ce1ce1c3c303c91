/*
 * Parses an address with libcurl's URL API and copies out the strings a WebAddress keeps. One
 * parsed handle supplies the scheme, the full address and the log form, so all three describe the
 * same parse. The handle is released on every return path.
 */
#include "platform/web/WebAddress.h"

#include <curl/curl.h>

#include <memory>

namespace ragbox {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

// One part of a parsed address, or empty when the address has none.
std::string part(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK || text == nullptr) return {};
    std::string out(text);
    // libcurl allocated this text, so it is released with curl_free once copied.
    curl_free(text);
    return out;
}

std::string lowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::string redactedForm(CURLU* url) {
    std::string out = part(url, CURLUPART_SCHEME) + "://" + part(url, CURLUPART_HOST);
    // Without a default-port flag, libcurl reports a port only if the address spells one out.
    const std::string port = part(url, CURLUPART_PORT);
    if (!port.empty()) out += ":" + port;
    out += part(url, CURLUPART_PATH);
    if (!part(url, CURLUPART_QUERY).empty()) out += "?\xE2\x80\xA6";
    return out;
}

}  // namespace

std::optional<WebAddress> WebAddress::parse(std::string_view text, std::string& error) {
    UrlHandle url(curl_url());
    if (!url) {
        error = "out of memory";
        return std::nullopt;
    }
    // libcurl reads up to a terminating null, which a string_view does not promise.
    const std::string owned(text);
    // With no flags set, libcurl does not guess a missing scheme, so "host/a.png" fails here.
    if (const CURLUcode code = curl_url_set(url.get(), CURLUPART_URL, owned.c_str(), 0)) {
        error = std::string("not a valid web address (") + curl_url_strerror(code) + ")";
        return std::nullopt;
    }
    WebAddress address;
    address.scheme_ = lowerAscii(part(url.get(), CURLUPART_SCHEME));
    address.full_ = part(url.get(), CURLUPART_URL);
    address.redacted_ = redactedForm(url.get());
    return address;
}

}  // namespace ragbox
