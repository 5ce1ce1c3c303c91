#pragma once
// The player's saved games: one scene file per slot (NAME.json, a save in the scene format that
// `ragbox --scene PATH` also opens) and its picture (NAME.png), in a "saves" folder beside the
// settings database. The folder is the index: a slot is there when its scene file is. A slot
// name is cut down to letters, digits, spaces, '-' and '_', so no name reaches outside the
// folder. Files are replaced atomically, so a crash during a save leaves the old slot whole.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

namespace ragbox {

class Engine;

class SaveSlots {
public:
    /// Longest slot name kept, in characters.
    static constexpr size_t kMaxNameLength = 32;

    struct Slot {
        std::string name;
        /// Local time of the save, "YYYY-MM-DD HH:MM".
        std::string date;
        std::string scenePath;
        /// Empty when the slot has no picture.
        std::string picturePath;
    };

    /// Slots kept in `folder` (created on the first save).
    explicit SaveSlots(std::string folder);
    /// The saves folder beside the settings database at `settingsPath`; empty for a store in
    /// memory, which keeps nothing on disk (and so no saves either).
    static std::string folderBeside(const std::string& settingsPath);
    /// `name` with every character but letters, digits, space, '-' and '_' dropped, spaces
    /// trimmed and cut to kMaxNameLength; empty when nothing is left.
    static std::string cleanName(std::string_view name);

    const std::string& folder() const { return folder_; }
    /// The slots, newest first.
    std::vector<Slot> list() const;
    bool exists(std::string_view name) const;

    /// Writes the running scene into slot `name` (replacing it), with `picturePng` as its
    /// picture when not empty. Returns an error text, or empty.
    std::string save(Engine& engine, std::string_view name, std::string_view picturePng = {}) const;
    /// Writes a prepared save document (what save() writes); returns an error text or empty.
    std::string write(std::string_view name, const Json& document,
                      std::string_view picturePng = {}) const;
    /// Checks slot `name` and asks the engine to load it at the end of the frame. A file that
    /// is unreadable, not JSON or not a save is refused with a text naming it; nothing changes.
    std::string load(Engine& engine, std::string_view name) const;
    /// Reads and checks the save in slot `name`; sets `error` (naming the file) when refused.
    Json read(std::string_view name, std::string& error) const;
    /// Removes slot `name` and its picture; returns an error text or empty.
    std::string remove(std::string_view name) const;

    std::string scenePathOf(std::string_view name) const;
    std::string picturePathOf(std::string_view name) const;

private:
    std::string ensureFolder() const;

    std::string folder_;
};

}  // namespace ragbox
