#pragma once
// Downloads the picture at a web address and decodes it, on a worker thread of its own. The
// requester polls once per frame; the result, or the placeholder on any failure, is then
// ready to wrap in a texture. Failures are logged once, naming the redacted address.
//
// Destroying a download cancels it and waits for its thread, which returns promptly (the
// transfer is woken at once; only a decode already under way is finished first), so a
// requester may go away at any time and nothing outlives it.
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/web/DecodedImage.h"
#include "platform/web/DownloadLimits.h"

namespace ragbox {

class HttpTransfer;
class Log;
class WebAddress;

class ImageDownload {
public:
    enum class Status { Pending, Done, Failed };

    /// Starts downloading `address` (http or https only; anything else fails at once).
    /// `log` must outlive the download.
    ImageDownload(std::string address, Log& log, DownloadLimits limits = {});
    ~ImageDownload();
    ImageDownload(const ImageDownload&) = delete;
    ImageDownload& operator=(const ImageDownload&) = delete;

    /// Checks for completion (main thread); logs the error the first time a failure is seen.
    Status poll();
    /// The status seen by the last poll().
    Status status() const { return status_; }
    /// The decoded picture once Done, the placeholder once Failed, empty while Pending.
    const DecodedImage& image() const { return image_; }
    /// Why it failed (empty unless Failed).
    const std::string& error() const { return error_; }
    /// The address as logs show it, without credentials or query.
    const std::string& loggedAddress() const { return loggedAddress_; }
#ifdef __EMSCRIPTEN__
    /// Called by the browser's fetch when a transfer ends (main thread): `error` is null on
    /// success. Only transfers still wanted are reported.
    void fetched(const std::uint8_t* data, std::size_t size, const char* error);
#endif

private:
    /// What the worker hands over; guarded by `mutex`.
    struct Outcome {
        std::mutex mutex;
        bool finished = false;
        bool ok = false;
        DecodedImage image;
        std::string error;
    };

    void startTransfer(const WebAddress& address);
    void cancelTransfer();
    void finish(bool ok, DecodedImage image, std::string error);

    Log& log_;
    DownloadLimits limits_;
    std::string loggedAddress_;
    Status status_ = Status::Pending;
    DecodedImage image_;
    std::string error_;
    Outcome outcome_;
#ifdef __EMSCRIPTEN__
    int fetchId_ = 0;  // names the transfer to the page's fetch, 0 once it is over
#else
    void work();

    std::unique_ptr<HttpTransfer> transfer_;
    std::thread worker_;  // last: started after, and joined before, everything it uses
#endif
};

}  // namespace ragbox
