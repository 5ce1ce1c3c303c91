/*
 * Drives one libcurl easy handle through a multi handle, because the multi interface has a poll
 * that another thread can interrupt. The constructor sets every option, run() lends the caller's
 * buffer to the write callback, and perform() attaches the handle, pumps it and reads the outcome.
 * The two threads meet in the atomic cancel flag and the wakeup call.
 */
#include "platform/web/HttpTransfer.h"

#include <curl/curl.h>

#include <mutex>

namespace ragbox {
namespace {

// The poll wait bounds nothing: cancel() wakes it at once. It only caps how long a quiet
// transfer sleeps between libcurl's own timeout checks.
constexpr int kPollMilliseconds = 1000;

// Global set-up has to finish before handles are made, and transfers may be constructed on several
// threads at once.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpTransfer::HttpTransfer(const WebAddress& address, const DownloadLimits& limits)
    : limits_(limits) {
    initialiseCurlOnce();
    easy_ = curl_easy_init();
    multi_ = curl_multi_init();
    // If either handle is missing nothing is configured, and run() reports the failure.
    if (easy_ && multi_) configure(address);
}

HttpTransfer::~HttpTransfer() {
    if (multi_) curl_multi_cleanup(multi_);
    if (easy_) curl_easy_cleanup(easy_);
}

void HttpTransfer::configure(const WebAddress& address) {
    curl_easy_setopt(easy_, CURLOPT_URL, address.full().c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // Upgrading to https is fine; falling back from https to http is not.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR,
                     address.scheme() == "https" ? "https" : "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, static_cast<long>(limits_.maxRedirects));
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.total.count()));
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connect.count()));
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, limits_.stallBytesPerSecond);
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits_.stall.count()));
    // This turns away a body whose announced length is too large; receive() enforces the same cap
    // on the bytes that really arrive.
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    // Makes HTTP statuses of 400 and above fail the transfer, so an error page is not taken for
    // the body.
    curl_easy_setopt(easy_, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);  // signals and worker threads do not mix
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
    curl_easy_setopt(easy_, CURLOPT_USERAGENT, "Ragbox");
}

std::size_t HttpTransfer::receive(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const std::size_t bytes = size * count;
    // A total of exactly maxBytes still passes. Bytes already in the caller's vector count too,
    // since run() appends without clearing it.
    if (transfer.body_->size() + bytes > transfer.limits_.maxBytes) {
        transfer.overCap_ = true;
        return 0;  // anything but `bytes` makes libcurl abort the transfer
    }
    transfer.body_->insert(transfer.body_->end(), data, data + bytes);
    return bytes;
}

bool HttpTransfer::run(std::vector<std::uint8_t>& body, std::string& error) {
    if (!easy_ || !multi_) {
        error = "the transfer could not be set up";
        return false;
    }
    body_ = &body;
    const bool ok = perform(error);
    body_ = nullptr;
    return ok;
}

bool HttpTransfer::perform(std::string& error) {
    curl_multi_add_handle(multi_, easy_);
    pump();
    // Has to come before the handle is removed, because removal discards its pending completion
    // message.
    const std::optional<int> result = finishedResult();
    curl_multi_remove_handle(multi_, easy_);
    // Cancellation wins even over a transfer that has just completed. No result means that pump()
    // stopped early on a libcurl error.
    if (cancelled_ || !result) {
        error = cancelled_ ? "the download was cancelled" : "the transfer failed";
        return false;
    }
    if (*result != CURLE_OK) error = describe(*result);
    return *result == CURLE_OK;
}

void HttpTransfer::pump() {
    // Starts at 1 so that the first pass reaches curl_multi_perform, which then sets the real
    // count. After an earlier cancel() the loop is never entered.
    int running = 1;
    while (running > 0 && !cancelled_) {
        if (curl_multi_perform(multi_, &running) != CURLM_OK) return;
        if (running > 0) curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
    }
}

std::optional<int> HttpTransfer::finishedResult() {
    std::optional<int> result;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg == CURLMSG_DONE) result = message->data.result;
    }
    return result;
}

std::string HttpTransfer::describe(int code) const {
    const std::string detail = errorText_[0] ? errorText_ : curl_easy_strerror(CURLcode(code));
    // Checked before the code, because an abort by receive() reaches libcurl as a mere write
    // error. With the default limit the message names 16777216 bytes.
    if (overCap_ || code == CURLE_FILESIZE_EXCEEDED) {
        return "the server sent more than the limit of " + std::to_string(limits_.maxBytes) +
               " bytes";
    }
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return "timed out (" + detail + ")";
        case CURLE_TOO_MANY_REDIRECTS:
            return "more than " + std::to_string(limits_.maxRedirects) + " redirects";
        case CURLE_UNSUPPORTED_PROTOCOL:
            return "refused a redirect to a scheme that is not allowed (" + detail + ")";
        default:
            return detail;
    }
}

void HttpTransfer::cancel() {
    // The flag must be set before the wakeup, or pump() could wake, find it clear and sleep again.
    // A wakeup sent between polls ends the next poll at once. The flag is never reset, so a
    // cancelled transfer stays cancelled.
    cancelled_ = true;
    if (multi_) curl_multi_wakeup(multi_);
}

}  // namespace ragbox
