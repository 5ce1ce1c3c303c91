#pragma once
// One HTTP(S) GET through libcurl, run to its end on a worker thread and cancellable from
// another. Only http and https are spoken; redirects go to https, or to the scheme the
// address started with, for at most DownloadLimits::maxRedirects hops; the body is capped
// at maxBytes as it arrives, so an endless or oversized answer is cut off.
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/web/DownloadLimits.h"
#include "platform/web/WebAddress.h"

// libcurl's handle types, declared exactly as curl.h declares them, so that users of this
// header need not see libcurl.
typedef void CURL;
typedef void CURLM;

namespace ragbox {

class HttpTransfer {
public:
    /// Prepares the transfer (on the thread that will later cancel it).
    HttpTransfer(const WebAddress& address, const DownloadLimits& limits);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    /// Runs the transfer on the calling thread; false with `error` set on any failure.
    bool run(std::vector<std::uint8_t>& body, std::string& error);
    /// Makes a running run() return at once (callable from any thread, any number of times).
    void cancel();

private:
    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* self);
    void configure(const WebAddress& address);
    bool perform(std::string& error);
    /// Drives the transfer until it ends or is cancelled.
    void pump();
    /// The transfer's libcurl result, if it ended.
    std::optional<int> finishedResult();
    std::string describe(int code) const;

    DownloadLimits limits_;
    CURL* easy_ = nullptr;
    CURLM* multi_ = nullptr;
    std::vector<std::uint8_t>* body_ = nullptr;
    bool overCap_ = false;
    std::atomic<bool> cancelled_{false};
    char errorText_[256] = {};
};

}  // namespace ragbox
