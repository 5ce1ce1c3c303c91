#pragma once
// The saved games' pictures as textures for the saves list: each slot's NAME.png is read once
// and kept under the sprite name "save:NAME" in the engine's store of drawn pictures
// (ThumbnailStudio), where UI images find it, until the slot is forgotten. A picture that is
// missing, unreadable or not a small PNG gives the placeholder (no sprite) and a warning
// naming the file, once; it never keeps the slot out of the list.
#include <cstddef>
#include <map>
#include <string>

namespace ragbox {

class Log;
class ThumbnailStudio;

class SlotPictures {
public:
    /// Largest picture file read, and most pixels decoded: a save's picture is a small frame.
    static constexpr std::size_t kMaxFileBytes = 4u << 20;
    static constexpr std::size_t kMaxPixels = 1u << 20;

    SlotPictures(ThumbnailStudio& studio, Log& log) : studio_(studio), log_(log) {}

    /// The sprite showing slot `name`'s picture at `path` (empty path: it has none); empty for
    /// the placeholder.
    std::string spriteOf(const std::string& name, const std::string& path);
    /// Frees slot `name`'s texture; the next spriteOf reads its file again.
    void forget(const std::string& name);
    /// Frees every texture read.
    void forgetAll();

    static std::string spriteName(const std::string& name) { return "save:" + name; }

private:
    std::string read(const std::string& name, const std::string& path);

    ThumbnailStudio& studio_;
    Log& log_;
    /// Slot name to its sprite (empty for the placeholder), for each slot read.
    std::map<std::string, std::string> read_;
};

}  // namespace ragbox
