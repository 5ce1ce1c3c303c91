// The browser build's transfer of an ImageDownload: the browser's fetch, on the page's own
// event loop, reporting back to the main thread (the desktop's runs libcurl on a worker
// thread, ImageDownload.cpp). The same limits hold: the whole transfer's time, the time to
// reach the server (until the answer's headers), the stall limit while the body arrives, and
// the body capped at maxBytes as it arrives (a declared length over the cap fails before any
// body is read); the browser itself limits redirects and speaks only http and https here, and any
// answer that ends at another scheme is refused.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <chrono>
#include <optional>
#include <span>

#include "platform/web/ImageDecoder.h"
#include "platform/web/ImageDownload.h"
#include "platform/web/WebAddress.h"

namespace ragbox {
namespace {

// Transfers live in Module.ragboxFetches by id; cancelling removes the id, after which the
// answer is dropped instead of reaching a download that no longer exists.
// The JavaScript below is left as written.
// clang-format off
EM_JS(int, startFetch, (const char* address, double totalMs, double connectMs, double stallMs,
                       double stallBytesPerSecond, double maxBytes, void* owner), {
    const fetches = Module.ragboxFetches || (Module.ragboxFetches = {next: 1, live: new Map()});
    const id = fetches.next++;
    const controller = new AbortController();
    // The first limit that gives the transfer up names the error; the abort that follows
    // only shows up as a generic AbortError.
    let givenUp = null;
    const giveUp = (why) => {
        if (!givenUp) givenUp = why;
        controller.abort();
    };
    const timer = setTimeout(() => giveUp("timed out after " + totalMs + " ms"), totalMs);
    // The browser keeps the connection to itself; the answer's headers arriving is the
    // nearest sign that the server was reached.
    const connectTimer = setTimeout(() => giveUp("could not reach the server within " + connectMs + " ms"), connectMs);
    let stallTimer = 0;
    fetches.live.set(id, controller);
    const report = (bytes, error) => {
        clearTimeout(timer);
        clearTimeout(connectTimer);
        clearInterval(stallTimer);
        if (!fetches.live.delete(id)) return;
        const data = bytes ? _malloc(Math.max(bytes.length, 1)) : 0;
        if (bytes) HEAPU8.set(bytes, data);
        const textSize = error ? lengthBytesUTF8(error) + 1 : 0;
        const text = error ? _malloc(textSize) : 0;
        if (text) stringToUTF8(error, text, textSize);
        try {
            _ragbox_image_fetched(owner, data, bytes ? bytes.length : 0, text);
        } finally {
            if (data) _free(data);
            if (text) _free(text);
        }
    };
    const readCapped = async (response) => {
        clearTimeout(connectTimer);
        if (!/^https?:/.test(response.url)) throw new Error("the answer came from a non-http address");
        if (!response.ok) throw new Error("the server answered " + response.status);
        const declared = Number(response.headers.get("content-length") || 0);
        if (declared > maxBytes) throw new Error("the answer is larger than " + maxBytes + " bytes");
        const reader = response.body.getReader();
        const chunks = [];
        let total = 0;
        // Stalled: slower than stallBytesPerSecond over a whole stall period, as libcurl's
        // low-speed limit on the desktop.
        let atLastCheck = 0;
        if (stallMs > 0) stallTimer = setInterval(() => {
            if (total - atLastCheck < stallBytesPerSecond * stallMs / 1000) {
                giveUp("stalled: under " + stallBytesPerSecond + " bytes a second for " + stallMs / 1000 + " s");
            }
            atLastCheck = total;
        }, stallMs);
        for (;;) {
            const {done, value} = await reader.read();
            if (done) break;
            total += value.length;
            if (total > maxBytes) {
                giveUp("the answer is larger than " + maxBytes + " bytes");
                throw new Error(givenUp);
            }
            chunks.push(value);
        }
        const body = new Uint8Array(total);
        let at = 0;
        for (const chunk of chunks) { body.set(chunk, at); at += chunk.length; }
        return body;
    };
    fetch(UTF8ToString(address), {signal: controller.signal, credentials: "omit", redirect: "follow"})
        .then(readCapped)
        .then((body) => report(body, null),
              (error) => report(null, givenUp || String(error.message || error)));
    return id;
});
// clang-format on

// The JavaScript below is left as written.
// clang-format off
EM_JS(void, cancelFetch, (int id), {
    const fetches = Module.ragboxFetches;
    const controller = fetches && fetches.live.get(id);
    if (!controller) return;
    fetches.live.delete(id);
    controller.abort();
});
// clang-format on

}  // namespace

void ImageDownload::startTransfer(const WebAddress& address) {
    const std::chrono::milliseconds stall = limits_.stall;
    fetchId_ = startFetch(address.full().c_str(), double(limits_.total.count()),
                          double(limits_.connect.count()), double(stall.count()),
                          double(limits_.stallBytesPerSecond), double(limits_.maxBytes), this);
}

void ImageDownload::cancelTransfer() {
    if (fetchId_ != 0) cancelFetch(fetchId_);
    fetchId_ = 0;
}

void ImageDownload::fetched(const std::uint8_t* data, std::size_t size, const char* error) {
    fetchId_ = 0;
    if (error) {
        finish(false, {}, error);
        return;
    }
    std::string decodeError;
    std::optional<DecodedImage> image = ImageDecoder::decode(
        std::span<const std::uint8_t>(data, size), limits_.maxPixels, decodeError);
    finish(image.has_value(), image ? std::move(*image) : DecodedImage{}, decodeError);
}

}  // namespace ragbox

extern "C" EMSCRIPTEN_KEEPALIVE void ragbox_image_fetched(void* owner, const std::uint8_t* data,
                                                          int size, const char* error) {
    static_cast<ragbox::ImageDownload*>(owner)->fetched(data, std::size_t(size), error);
}
#endif
