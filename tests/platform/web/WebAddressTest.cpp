// Address checks shared by downloads and the browser link: what is accepted, the scheme as
// compared, and the redacted form that logs show.
#include <gtest/gtest.h>

#include "platform/web/WebAddress.h"

namespace ragbox::test {
namespace {

TEST(WebAddress, SchemesAreReadInLowerCaseAndOnlyHttpCounts) {
    const struct {
        const char* text;
        const char* scheme;
        bool http;
    } cases[] = {
        {"https://example.com/a.png", "https", true},
        {"HTTP://Example.com/", "http", true},
        {"file:///etc/passwd", "file", false},
        {"ftp://example.com/x", "ftp", false},
    };
    for (const auto& c : cases) {
        std::string error;
        auto address = WebAddress::parse(c.text, error);
        // An assertion, since the address is dereferenced next. "file" and "ftp" addresses have to
        // parse as well: parse() judges the form, isHttpOrHttps() the scheme.
        ASSERT_TRUE(address) << c.text << ": " << error;
        EXPECT_EQ(address->scheme(), c.scheme);
        EXPECT_EQ(address->isHttpOrHttps(), c.http) << c.text;
    }
}

TEST(WebAddress, MalformedTextIsRefusedWithAReason) {
    // "javascript:alert(1)" fails here, in parse() itself, unlike the file and ftp addresses of
    // the test above.
    for (const char* text : {"", "example.com/no-scheme", "javascript:alert(1)",
                             "http://exa mple.com/", "http://example.com/\nHost: evil"}) {
        std::string error;
        EXPECT_FALSE(WebAddress::parse(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(WebAddress, RedactedFormDropsCredentialsQueryAndFragment) {
    // The second row loses "me:pw@" and "#top" but keeps the port, and an ellipsis marks that
    // there was a query. A missing path becomes "/". Text that does not parse is cut at the "@",
    // so "secret" is gone there too.
    const struct {
        const char* text;
        const char* redacted;
    } cases[] = {
        {"https://example.com/skins/a.png", "https://example.com/skins/a.png"},
        {"https://me:pw@example.com:8443/a.png?sig=xyz#top",
         "https://example.com:8443/a.png?\xE2\x80\xA6"},
        {"http://example.com", "http://example.com/"},
        {"not an address with @secret", "not an address with  (unparsable)"},
    };
    for (const auto& c : cases) EXPECT_EQ(WebAddress::redact(c.text), c.redacted) << c.text;
}

}  // namespace
}  // namespace ragbox::test
