#include "platform/image/StbImageCodec.h"

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace ragbox::stbguard {

// One decode's allocations and its way out. stb_image is C: an assert that fails deep in a
// decoder leaves by longjmp, which skips no destructor because no frame between the setjmp
// and the assert has one, and the blocks it held are freed from this list.
struct Block {
    Block* previous;
    Block* next;
    std::size_t size;
    std::max_align_t alignment[1];
};
constexpr std::size_t kHeader = offsetof(Block, alignment);

struct Session {
    std::jmp_buf escape;
    Block* blocks = nullptr;
    std::size_t budget = 0;
    std::size_t used = 0;
    const char* assertion = nullptr;
};

thread_local Session* current = nullptr;

void link(Session& session, Block* block) {
    block->previous = nullptr;
    block->next = session.blocks;
    if (session.blocks) session.blocks->previous = block;
    session.blocks = block;
    session.used += block->size;
}

void unlink(Session& session, Block* block) {
    if (block->previous)
        block->previous->next = block->next;
    else
        session.blocks = block->next;
    if (block->next) block->next->previous = block->previous;
    session.used -= block->size;
}

Block* blockOf(void* memory) {
    return reinterpret_cast<Block*>(static_cast<unsigned char*>(memory) - kHeader);
}

// Zeroed memory, so that a decoder reading bytes it never wrote reads the same zeros on every
// run instead of whatever the heap held.
void* allocate(std::size_t size) {
    Session* session = current;
    if (!session || size > session->budget - session->used) return nullptr;
    auto* block = static_cast<Block*>(std::calloc(1, kHeader + size));
    if (!block) return nullptr;
    block->size = size;
    link(*session, block);
    return reinterpret_cast<unsigned char*>(block) + kHeader;
}

void release(void* memory) {
    if (!memory || !current) return;
    Block* block = blockOf(memory);
    unlink(*current, block);
    std::free(block);
}

void* reallocate(void* memory, std::size_t size) {
    if (!memory) return allocate(size);
    void* moved = allocate(size);
    if (!moved) return nullptr;
    std::memcpy(moved, memory, std::min(size, blockOf(memory)->size));
    release(memory);
    return moved;
}

[[noreturn]] void assertionFailed(const char* expression) {
    current->assertion = expression;
    std::longjmp(current->escape, 1);
}

}  // namespace ragbox::stbguard

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS 16384  // StbImageCodec::kMaxSide
#define STBI_ASSERT(x) ((x) ? (void)0 : ::ragbox::stbguard::assertionFailed(#x))
#define STBI_MALLOC(size) ::ragbox::stbguard::allocate(size)
#define STBI_REALLOC(memory, size) ::ragbox::stbguard::reallocate(memory, size)
#define STBI_FREE(memory) ::ragbox::stbguard::release(memory)
#include <stb_image.h>

namespace ragbox {
namespace {

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kJpegSignature[] = {0xFF, 0xD8, 0xFF};

template <std::size_t N>
bool startsWith(std::span<const std::uint8_t> bytes, const std::uint8_t (&signature)[N]) {
    return bytes.size() >= N && std::equal(signature, signature + N, bytes.begin());
}

// Whether every Huffman table the JPEG could define holds at most 256 codes. This header's
// decoder (2.27) trusts the sixteen counts and writes past its 257-entry tables when they add
// up to more. Every FF C4 pair anywhere in the file is read as the table segment stb would
// see there, so no table can hide from the check; a valid file has FF C4 only at its tables.
// Like stb, bytes past the end read as zero.
bool jpegTablesFit(std::span<const std::uint8_t> bytes) {
    const auto byteAt = [&](std::size_t i) -> std::size_t {
        return i < bytes.size() ? bytes[i] : 0;
    };
    for (std::size_t at = 0; at + 1 < bytes.size(); ++at) {
        if (bytes[at] != 0xFF || bytes[at + 1] != 0xC4) continue;
        const std::size_t end =
            std::min(bytes.size(), at + 2 + (byteAt(at + 2) << 8 | byteAt(at + 3)));
        for (std::size_t table = at + 4; table < end;) {
            std::size_t codes = 0;
            for (std::size_t i = 1; i <= 16; ++i) codes += byteAt(table + i);
            if (codes > 256) return false;
            table += 17 + codes;
        }
    }
    return true;
}

// Whether the first IDAT chunk of a PNG is empty. This decoder then copies zero bytes into the
// buffer it has not allocated yet (memcpy from a null pointer, undefined even for no bytes).
// Encoders never write such a chunk, so it is refused rather than decoded.
bool pngStartsWithEmptyData(std::span<const std::uint8_t> bytes) {
    for (std::size_t at = 8; at + 8 <= bytes.size();) {
        const std::size_t length = std::size_t(bytes[at]) << 24 | std::size_t(bytes[at + 1]) << 16 |
                                   std::size_t(bytes[at + 2]) << 8 | bytes[at + 3];
        if (std::equal(bytes.begin() + at + 4, bytes.begin() + at + 8, "IDAT")) return length == 0;
        at += 12 + length;
    }
    return false;
}

// A JPEG codes every 8 x 8 block of every component with at least one bit (grey: 512 pixels a
// byte, colour far fewer), so a file this many times smaller than its pixel count claims a
// size its data cannot fill. stb decodes the missing data as zeros, block by block, which for
// a few hundred bytes that claim 16 384 x 16 384 pixels takes seconds of nothing.
constexpr std::size_t kMaxJpegPixelsPerByte = 2048;

// What a guarded call leaves behind: the pixels and size on success, else why it failed.
struct Outcome {
    stbi_uc* pixels = nullptr;
    int width = 0;
    int height = 0;
    bool ok = false;
};

using Call = void (*)(std::span<const std::uint8_t>, Outcome&);

void infoCall(std::span<const std::uint8_t> bytes, Outcome& outcome) {
    int channels = 0;
    outcome.ok = stbi_info_from_memory(bytes.data(), int(bytes.size()), &outcome.width,
                                       &outcome.height, &channels) != 0;
}

void loadCall(std::span<const std::uint8_t> bytes, Outcome& outcome) {
    int channels = 0;
    outcome.pixels = stbi_load_from_memory(bytes.data(), int(bytes.size()), &outcome.width,
                                           &outcome.height, &channels, 4);
    outcome.ok = outcome.pixels != nullptr;
}

// Runs `call` inside `session`; a failed assert comes back here and frees what it held.
// Kept free of objects with destructors, since longjmp skips them.
bool guarded(stbguard::Session& session, Call call, std::span<const std::uint8_t> bytes,
             Outcome& outcome) {
    stbguard::current = &session;
    stbi__g_failure_reason = nullptr;
    if (setjmp(session.escape) != 0) {
        while (session.blocks) stbguard::release(session.blocks->alignment);
        stbguard::current = nullptr;
        outcome = Outcome{};
        return false;
    }
    call(bytes, outcome);
    stbguard::current = nullptr;
    return outcome.ok;
}

std::string failureText(const stbguard::Session& session) {
    if (session.assertion)
        return "the image data is damaged (" + std::string(session.assertion) + ")";
    const char* reason = stbi_failure_reason();
    if (reason && std::strcmp(reason, "outofmem") == 0) {
        return "the image data asks for more memory than its size allows";
    }
    return std::string("the image data is damaged (") + (reason ? reason : "unknown") + ")";
}

std::string sizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height) + " pixels";
}

bool headerFits(std::span<const std::uint8_t> bytes, std::size_t maxPixels, int maxSide,
                Outcome& header, std::string& error) {
    stbguard::Session session;
    session.budget = std::size_t(1) << 20;
    if (!guarded(session, infoCall, bytes, header)) {
        error = "the image header is damaged";
        return false;
    }
    const auto pixels = std::size_t(header.width) * std::size_t(header.height);
    if (StbImageCodec::sniff(bytes) == StbImageCodec::Format::Jpeg &&
        bytes.size() < pixels / kMaxJpegPixelsPerByte) {
        error = "the JPEG is " + std::to_string(bytes.size()) + " bytes, too small to hold " +
                sizeText(header.width, header.height) + " (its data would be made up)";
        return false;
    }
    if (header.width <= 0 || header.height <= 0 || header.width > maxSide ||
        header.height > maxSide || pixels > maxPixels) {
        error = "the image is too large: " + sizeText(header.width, header.height) +
                ", more than the limit of " + std::to_string(maxPixels) + " pixels or " +
                std::to_string(maxSide) + " a side";
        return false;
    }
    return true;
}

}  // namespace

StbImageCodec::Format StbImageCodec::sniff(std::span<const std::uint8_t> bytes) {
    if (startsWith(bytes, kPngSignature)) return Format::Png;
    if (startsWith(bytes, kJpegSignature)) return Format::Jpeg;
    return Format::Unknown;
}

std::size_t StbImageCodec::allocationBudget(std::size_t pixels) {
    // 16-bit RGBA PNG: the inflated rows (8 bytes a pixel) in a buffer that grows by doubling,
    // the unfiltered image (8), its conversion to 8-bit RGBA (4); JPEG needs less.
    return pixels * 48 + (std::size_t(4) << 20);
}

bool StbImageCodec::decode(std::span<const std::uint8_t> bytes, std::size_t maxPixels, int maxSide,
                           RgbaPixels& out, std::string& error) {
    if (sniff(bytes) == Format::Unknown) {
        error = "the data is not a PNG or JPEG image";
        return false;
    }
    if (sniff(bytes) == Format::Png && pngStartsWithEmptyData(bytes)) {
        error = "the image data is damaged (an empty first IDAT chunk)";
        return false;
    }
    if (sniff(bytes) == Format::Jpeg && !jpegTablesFit(bytes)) {
        error = "the image data is damaged (a Huffman table with more than 256 codes)";
        return false;
    }
    if (bytes.size() > std::size_t(INT_MAX)) {
        error = "the image file is larger than 2 GiB";
        return false;
    }
    Outcome header;
    if (!headerFits(bytes, maxPixels, maxSide, header, error)) return false;
    stbguard::Session session;
    session.budget = allocationBudget(std::size_t(header.width) * std::size_t(header.height));
    Outcome decoded;
    if (!guarded(session, loadCall, bytes, decoded)) {
        error = failureText(session);
        return false;
    }
    const std::size_t size = std::size_t(decoded.width) * std::size_t(decoded.height) * 4;
    out.width = decoded.width;
    out.height = decoded.height;
    out.rgba.assign(decoded.pixels, decoded.pixels + size);
    stbguard::current = &session;
    stbguard::release(decoded.pixels);
    stbguard::current = nullptr;
    return true;
}

}  // namespace ragbox
