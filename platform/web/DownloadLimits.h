#pragma once
// How far a download may go before it is given up. The defaults suit a picture for a
// texture; tests shorten them.
#include <chrono>
#include <cstddef>

namespace ragbox {

struct DownloadLimits {
    /// The whole transfer, connection included.
    std::chrono::milliseconds total{20000};
    /// Reaching the server.
    std::chrono::milliseconds connect{10000};
    /// A transfer slower than stallBytesPerSecond for this long is stalled (whole seconds).
    std::chrono::seconds stall{5};
    /// The speed under which a transfer counts as stalled.
    long stallBytesPerSecond = 1;
    /// Most bytes accepted from the server.
    std::size_t maxBytes = 16u << 20;
    /// Most pixels of a decoded image (checked in its header before decoding).
    std::size_t maxPixels = 4096u * 4096u;
    /// Most redirects followed.
    int maxRedirects = 3;
};

}  // namespace ragbox
