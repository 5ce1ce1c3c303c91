// Image downloads from a loopback server: a real PNG decodes to the right size and row
// order; every kind of bad answer fails cleanly, within its timeout, with the placeholder
// and one logged error; cancelling frees a stalled transfer at once.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "TestImages.h"
#include "platform/core/Log.h"
#include "platform/web/ImageDownload.h"
#include "tests/support/LoopbackServer.h"

namespace ragbox::test {
namespace {

using namespace std::chrono_literals;
using Status = ImageDownload::Status;

// A generous bound on any single wait: far below the server's lifetime, far above every
// timeout the tests set, so only a transfer that ignores its timeout can reach it.
constexpr auto kPatience = 10s;

/// Polls as a behaviour would once per frame, until the download ends or patience runs out.
Status waitFor(ImageDownload& download) {
    // If the deadline passes first, the returned status is still Pending, so a hung transfer fails
    // the caller's assertion instead of blocking the run.
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    while (download.poll() == Status::Pending && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(5ms);
    }
    return download.status();
}

// The condition is called repeatedly and once more after the loop, so it must bear repetition, and
// a change during the last sleep still counts.
template <class Condition>
bool eventually(Condition condition) {
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    while (!condition() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(5ms);
    }
    return condition();
}

class WebImageDownload : public ::testing::Test {
protected:
    WebImageDownload() { log.setEcho(false); }

    // The limits sit between the good and bad pictures: 3x2 is 6 pixels and passes, 100x20 is 2000
    // and exceeds maxPixels, and a 5000-byte body exceeds maxBytes. The wide picture has to
    // compress below 2000 bytes, or the byte limit would reject it before its pixels count.
    static DownloadLimits shortLimits() {
        DownloadLimits limits;
        limits.total = 3s;
        limits.connect = 2s;
        limits.stall = 1s;
        limits.maxBytes = 2000;
        limits.maxPixels = 1000;
        return limits;
    }
    void expectPlaceholder(const ImageDownload& download) {
        const DecodedImage placeholder = DecodedImage::placeholder();
        EXPECT_EQ(download.image().width, placeholder.width);
        EXPECT_EQ(download.image().rgba, placeholder.rgba);
    }

    // Downloads are locals of the test bodies, so they are destroyed before this log and the
    // server they refer to.
    Log log;
    // The damaged picture keeps 40 bytes: the 8-byte PNG signature, the 25-byte header chunk and 7
    // bytes of the next chunk. It is thus still recognisable as a PNG with a size, but has no
    // pixel data.
    LoopbackServer server{{
        {"/picture.png", LoopbackServer::ok(makePng(3, 2), "image/png")},
        {"/moved", LoopbackServer::redirect("/picture.png")},
        {"/big.png", LoopbackServer::ok(std::string(5000, 'x'), "image/png")},
        {"/endless.png", LoopbackServer::ok(std::string(5000, 'x'), "image/png", false)},
        {"/text", LoopbackServer::ok("hello, not a picture", "text/plain")},
        {"/wide.png", LoopbackServer::ok(makePng(100, 20), "image/png")},
        {"/damaged.png", LoopbackServer::ok(makePng(3, 2).substr(0, 40), "image/png")},
        {"/to-file", LoopbackServer::redirect("file:///etc/passwd")},
        {"/loop", LoopbackServer::redirect("/loop")},
        {"/stall", LoopbackServer::stalled()},
    }};
};

TEST_F(WebImageDownload, PngDecodesWithItsSizeAndBottomRowFirst) {
    for (const char* path : {"/picture.png", "/moved"}) {
        ImageDownload download(server.url(path), log, shortLimits());
        ASSERT_EQ(waitFor(download), Status::Done) << path << ": " << download.error();
        const DecodedImage& image = download.image();
        EXPECT_EQ(image.width, 3);
        EXPECT_EQ(image.height, 2);
        ASSERT_EQ(image.rgba.size(), 3u * 2u * 4u);
        // makePng paints the top row red, so in bottom-first order pixel (0, 0) is blue and the
        // red row is y = 1.
        EXPECT_TRUE(std::equal(kBlue, kBlue + 4, image.pixel(0, 0))) << path;
        EXPECT_TRUE(std::equal(kRed, kRed + 4, image.pixel(2, 1))) << path;
    }
    EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(WebImageDownload, BadAnswersFailWithThePlaceholderAndOneError) {
    const struct {
        const char* path;
        const char* reason;
    } cases[] = {
        {"/big.png", "more than the limit of 2000 bytes"},
        {"/endless.png", "more than the limit of 2000 bytes"},
        {"/text", "not a PNG or JPEG"},
        {"/wide.png", "100x20 pixels, more than the limit of 1000"},
        {"/damaged.png", "damaged"},
        {"/nothing-here", "404"},
        {"/to-file", "redirect"},
        {"/loop", "more than 3 redirects"},
    };
    for (const auto& c : cases) {
        // The log is shared by all cases, so without clearing it the count of one error would fail
        // from the second case on.
        log.clear();
        ImageDownload download(server.url(c.path), log, shortLimits());
        ASSERT_EQ(waitFor(download), Status::Failed) << c.path;
        EXPECT_NE(download.error().find(c.reason), std::string::npos)
            << c.path << ": " << download.error();
        expectPlaceholder(download);
        download.poll();  // polling again logs nothing more
        EXPECT_EQ(log.errorCount(), 1) << c.path;
        // For the redirecting paths this is the address first asked for, not the redirect's
        // target.
        EXPECT_TRUE(log.containsFragment(server.url(c.path))) << c.path;
    }
}

TEST_F(WebImageDownload, OtherSchemesAndNonAddressesFailAtOnce) {
    for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/x.png",
                                "javascript:alert(1)", "not an address", ""}) {
        log.clear();
        ImageDownload download(address, log, shortLimits());
        // A single poll without waiting: the refusal must already be known by then.
        EXPECT_EQ(download.poll(), Status::Failed) << address;
        expectPlaceholder(download);
        EXPECT_EQ(log.errorCount(), 1) << address;
    }
    EXPECT_EQ(server.requests(), 0);
}

// A server that accepts the request and then says nothing: the stall limit, or else the
// total limit, ends the transfer long before the server would let go.
TEST_F(WebImageDownload, StalledServerFailsWithinTheTimeout) {
    // Each case leaves one short limit to do the work. The other is 30 s, beyond kPatience, so if
    // the short one were ignored waitFor would return Pending and the test would fail.
    const struct {
        std::chrono::milliseconds total;
        std::chrono::seconds stall;
    } cases[] = {{30s, 1s}, {1500ms, 30s}};
    for (const auto& c : cases) {
        DownloadLimits limits = shortLimits();
        limits.total = c.total;
        limits.stall = c.stall;
        ImageDownload download(server.url("/stall"), log, limits);
        ASSERT_EQ(waitFor(download), Status::Failed);
        EXPECT_NE(download.error().find("timed out"), std::string::npos) << download.error();
        // The download is still in scope here, so it is the timeout, not the destructor, that must
        // release the server.
        EXPECT_TRUE(eventually([&] { return !server.stalling(); }));
    }
}

TEST_F(WebImageDownload, DestroyingAPendingDownloadHangsUpAtOnce) {
    DownloadLimits patient = shortLimits();
    // Both limits outlast kPatience, so only the destruction below can end the transfer in time.
    patient.total = 60s;
    patient.stall = 60s;
    auto download = std::make_unique<ImageDownload>(server.url("/stall"), log, patient);
    // Without this wait the reset could come before the request reached the server, and there
    // would be no stalled transfer to hang up.
    ASSERT_TRUE(eventually([&] { return server.stalling(); }));
    EXPECT_EQ(download->poll(), Status::Pending);
    download.reset();
    EXPECT_TRUE(eventually([&] { return server.clientLeftStall(); }));
    // Cancelling is not a failure, so it logs no error.
    EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(WebImageDownload, LoggedAddressCarriesNoCredentials) {
    const std::string address = server.url("/nothing-here?token=hush");
    const std::string withUser = "http://player:s3cret@" + address.substr(7);
    ImageDownload download(withUser, log, shortLimits());
    ASSERT_EQ(waitFor(download), Status::Failed);
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string& line = log.lines()[0].text;
    // The host must survive, so a line that left out the whole address would fail too.
    EXPECT_NE(line.find("127.0.0.1"), std::string::npos) << line;
    // The parameter's name is checked as well as its value, so masking the value alone is not
    // enough.
    for (const char* secret : {"player", "s3cret", "token", "hush"}) {
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace ragbox::test
