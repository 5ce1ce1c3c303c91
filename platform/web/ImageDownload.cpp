/*
 * Takes one download from address to picture. The constructor parses the address and starts the
 * transfer; success or failure goes through finish() into outcome_, under its mutex. poll() then
 * moves the result into status_, image_ and error_, which nothing else here writes, so their
 * getters need no lock on the thread that polls.
 */
#include "platform/web/ImageDownload.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/web/HttpTransfer.h"
#include "platform/web/ImageDecoder.h"
#include "platform/web/WebAddress.h"

namespace ragbox {

ImageDownload::ImageDownload(std::string address, Log& log, DownloadLimits limits)
    : log_(log), limits_(limits), loggedAddress_(WebAddress::redact(address)) {
    std::string error;
    const std::optional<WebAddress> parsed = WebAddress::parseHttp(address, "downloaded", error);
    if (!parsed) {
        finish(false, {}, error);
        return;
    }
    startTransfer(*parsed);
}

ImageDownload::~ImageDownload() {
    cancelTransfer();
}

// The browser build transfers through the browser's fetch (ImageDownloadFetch.cpp).
#ifndef __EMSCRIPTEN__
void ImageDownload::startTransfer(const WebAddress& address) {
    transfer_ = std::make_unique<HttpTransfer>(address, limits_);
    worker_ = std::thread(&ImageDownload::work, this);
}

void ImageDownload::cancelTransfer() {
    // Cancelling must come before joining, or the join would wait for the transfer to end by
    // itself. A rejected address leaves transfer_ null and worker_ not joinable, hence both
    // checks.
    if (transfer_) transfer_->cancel();
    if (worker_.joinable()) worker_.join();
}

void ImageDownload::work() {
    std::vector<std::uint8_t> body;
    std::string error;
    if (!transfer_->run(body, error)) {
        finish(false, {}, error);
        return;
    }
    std::optional<DecodedImage> image = ImageDecoder::decode(body, limits_.maxPixels, error);
    finish(image.has_value(), image ? std::move(*image) : DecodedImage{}, error);
}
#endif

void ImageDownload::finish(bool ok, DecodedImage image, std::string error) {
    std::lock_guard lock(outcome_.mutex);
    outcome_.finished = true;
    outcome_.ok = ok;
    outcome_.image = std::move(image);
    outcome_.error = std::move(error);
}

ImageDownload::Status ImageDownload::poll() {
    // The outcome is handed over once: its image and error are moved out below, so later calls
    // must stop here, which also keeps the failure from being logged again.
    if (status_ != Status::Pending) return status_;
    {
        std::lock_guard lock(outcome_.mutex);
        if (!outcome_.finished) return status_;
        status_ = outcome_.ok ? Status::Done : Status::Failed;
        image_ = outcome_.ok ? std::move(outcome_.image) : DecodedImage::placeholder();
        error_ = std::move(outcome_.error);
    }
    if (status_ == Status::Failed) {
        log_.error("image download of " + loggedAddress_ + " failed: " + error_);
    }
    return status_;
}

}  // namespace ragbox
