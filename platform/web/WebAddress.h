#pragma once
// A web address checked by libcurl's URL parser, so that what is checked is exactly what is
// later fetched or opened. Logs and errors show the redacted form, which drops any user name,
// password, query and fragment (where sign-in tokens live).
#include <optional>
#include <string>
#include <string_view>

namespace ragbox {

class WebAddress {
public:
    /// Parses `text`; nothing (and `error` set) when it is not an absolute address.
    static std::optional<WebAddress> parse(std::string_view text, std::string& error);
    /// Parses `text` as an http or https address, the only kinds Ragbox fetches or opens;
    /// nothing (and `error` set, saying the address is not `used`: "opened") otherwise.
    static std::optional<WebAddress> parseHttp(std::string_view text, std::string_view used,
                                               std::string& error);
    /// A form of `text` fit for logs even when it cannot be parsed.
    static std::string redact(std::string_view text);

    /// The scheme in lower case ("https").
    const std::string& scheme() const { return scheme_; }
    /// Whether the scheme is http or https, the only ones Ragbox fetches or opens.
    bool isHttpOrHttps() const { return scheme_ == "http" || scheme_ == "https"; }
    /// The whole address as the parser normalised it.
    const std::string& full() const { return full_; }
    /// scheme://host[:port]/path, with "?…" when a query was dropped.
    const std::string& redacted() const { return redacted_; }

private:
    WebAddress() = default;

    std::string scheme_;
    std::string full_;
    std::string redacted_;
};

// The same for either parser (libcurl's, or the browser's in the web build).
inline std::optional<WebAddress> WebAddress::parseHttp(std::string_view text, std::string_view used,
                                                       std::string& error) {
    std::optional<WebAddress> address = parse(text, error);
    if (address && !address->isHttpOrHttps()) {
        error =
            "only http and https addresses are " + std::string(used) + ", not " + address->scheme();
        return std::nullopt;
    }
    return address;
}

inline std::string WebAddress::redact(std::string_view text) {
    std::string error;
    if (auto address = parse(text, error)) return address->redacted();
    // Unparsable: keep only what comes before any character that could start secrets.
    const std::string_view kept = text.substr(0, text.find_first_of("@?#:"));
    return std::string(kept.substr(0, 64)) + " (unparsable)";
}

}  // namespace ragbox
