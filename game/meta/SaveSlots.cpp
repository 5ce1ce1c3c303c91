/*
 * Maps slot names to files in one folder and saves, lists, checks and deletes them there. Saving
 * runs from save into write, which prepares the folder before it touches a file; loading runs
 * through read, so a bad document is refused before the engine hears of it. Nothing is cached
 * between calls: the folder path is the only state, and the disk is looked at afresh.
 */
#include "game/meta/SaveSlots.h"

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "platform/core/AtomicFile.h"
#include "platform/core/Engine.h"
#include "platform/core/LoadError.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneSave.h"
#include "platform/settings/SettingsStore.h"

namespace ragbox {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSceneExtension = ".json";
constexpr const char* kPictureExtension = ".png";

// Takes an unsigned char because isalnum is undefined for the negative values a plain char can
// hold.
bool allowedInName(unsigned char c) {
    return std::isalnum(c) || c == ' ' || c == '-' || c == '_';
}

std::string localDate(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

/// A ".part" file that a killed save left behind: its writer (the pid in its name) is gone.
bool abandonedPart(const fs::path& path) {
    if (path.extension() != ".part") return false;
    // For NAME.json.4711.part the stem is NAME.json.4711 and its extension is .4711; skipping the
    // dot leaves 4711. Text that is not a number parses as 0 and is turned down below.
    std::string pid = fs::path(path.stem()).extension().string();
    if (pid.size() < 2) return false;
    long number = std::strtol(pid.c_str() + 1, nullptr, 10);
    // Signal 0 delivers nothing and only tests for the process. ESRCH means there is none; a
    // refusal for lack of permission means it still runs, so its file is kept. Zero and negative
    // numbers would address process groups, hence the first test.
    return number > 0 && ::kill(static_cast<pid_t>(number), 0) != 0 && errno == ESRCH;
}

// A file that cannot be examined gets time 0 and so sorts as the oldest.
std::time_t modified(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mtime : 0;
}

}  // namespace

SaveSlots::SaveSlots(std::string folder) : folder_(std::move(folder)) {}

std::string SaveSlots::folderBeside(const std::string& settingsPath) {
    if (settingsPath.empty() || settingsPath == SettingsStore::kMemoryPath) return {};
    fs::path folder = fs::path(settingsPath).parent_path();
    // A bare file name has no parent path: settings.db gives saves, while data/settings.db gives
    // data/saves.
    return (folder.empty() ? fs::path("saves") : folder / "saves").string();
}

// Cleaning a clean name changes nothing; list relies on this to tell slot files from others.
std::string SaveSlots::cleanName(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (allowedInName(static_cast<unsigned char>(c))) out += c;
    }
    size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    out = out.substr(first, out.find_last_not_of(' ') - first + 1);
    if (out.size() > kMaxNameLength) out.resize(kMaxNameLength);
    // The cut can fall just after a space: 31 letters, a space and another word become 32
    // characters ending in that space, trimmed here to 31. The first character is not a space, so
    // the search finds one.
    return out.substr(0, out.find_last_not_of(' ') + 1);
}

// A name that cleans to nothing gives a bare .json here, so exists and write test the cleaned name
// themselves.
std::string SaveSlots::scenePathOf(std::string_view name) const {
    return (fs::path(folder_) / (cleanName(name) + kSceneExtension)).string();
}

std::string SaveSlots::picturePathOf(std::string_view name) const {
    return (fs::path(folder_) / (cleanName(name) + kPictureExtension)).string();
}

bool SaveSlots::exists(std::string_view name) const {
    // With an error code passed in, a file system failure counts as no such slot and does not
    // throw.
    std::error_code ec;
    return !folder_.empty() && !cleanName(name).empty() &&
           fs::is_regular_file(scenePathOf(name), ec);
}

std::vector<SaveSlots::Slot> SaveSlots::list() const {
    std::vector<std::pair<std::time_t, Slot>> found;
    std::error_code ec;
    if (folder_.empty() || !fs::is_directory(folder_, ec)) return {};
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, ec)) {
        const fs::path& path = entry.path();
        std::string stem = path.stem().string();
        // Half-written files (NAME.json.PID.part) and anything not named as a slot are not slots.
        if (path.extension() != kSceneExtension || cleanName(stem) != stem) continue;
        if (!entry.is_regular_file(ec)) continue;
        std::time_t when = modified(path);
        std::string picture = picturePathOf(stem);
        if (!fs::is_regular_file(picture, ec)) picture.clear();
        found.push_back({when, Slot{stem, localDate(when), path.string(), picture}});
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        // Times are whole seconds, so two saves can tie; the name then settles their order.
        return a.first != b.first ? a.first > b.first : a.second.name < b.second.name;
    });
    std::vector<Slot> slots;
    for (auto& [when, slot] : found) slots.push_back(std::move(slot));
    return slots;
}

std::string SaveSlots::ensureFolder() const {
    if (folder_.empty()) return "saving is off: the settings are kept in memory only";
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return "cannot make the saves folder " + folder_ + ": " + ec.message();
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, ec)) {
        // Parts of running processes stay, as one may be a save under way. A leftover that cannot
        // be removed does not stop this save.
        if (abandonedPart(entry.path())) fs::remove(entry.path(), ec);
    }
    return {};
}

std::string SaveSlots::save(Engine& engine, std::string_view name,
                            std::string_view picturePng) const {
    // This date is kept inside the document; the one list shows comes from the file's modification
    // time.
    Json info{{"title", cleanName(name)}, {"date", localDate(std::time(nullptr))}};
    return write(name, SceneSave::capture(engine.scene(), std::move(info)), picturePng);
}

std::string SaveSlots::write(std::string_view name, const Json& document,
                             std::string_view picturePng) const {
    if (cleanName(name).empty()) return "a save needs a name (letters, digits, spaces, - or _)";
    if (std::string error = ensureFolder(); !error.empty()) return error;
    // The picture first: a crash between the two files leaves the old save with a new
    // picture at worst, never a new save that is missing.
    if (!picturePng.empty()) {
        // A picture that cannot be written ends the save before the scene file is touched.
        if (std::string error = AtomicFile::write(picturePathOf(name), picturePng);
            !error.empty()) {
            return error;
        }
    }
    return AtomicFile::write(scenePathOf(name), document.dump(1) + "\n");
}

// On success error is left as it was, so pass it in empty, as load does.
Json SaveSlots::read(std::string_view name, std::string& error) const {
    const std::string path = scenePathOf(name);
    if (!exists(name)) {
        error = "no saved game named '" + std::string(name) + "'";
        return nullptr;
    }
    Json document;
    try {
        document = SceneLoader::parseFile(path);
    } catch (const LoadError& e) {
        error = e.what();
        return nullptr;
    }
    if (std::string wrong = SceneSave::checkDocument(document); !wrong.empty()) {
        error = path + ": refused: " + wrong;
        return nullptr;
    }
    return document;
}

std::string SaveSlots::load(Engine& engine, std::string_view name) const {
    std::string error;
    // The document is parsed only for its check and then dropped; the engine is given the path.
    read(name, error);
    if (!error.empty()) return error;
    engine.requestSceneLoad(scenePathOf(name));
    return {};
}

std::string SaveSlots::remove(std::string_view name) const {
    if (!exists(name)) return "no saved game named '" + std::string(name) + "'";
    std::error_code ec;
    // The scene file goes first, since it alone makes the slot exist. A picture that cannot be
    // deleted afterwards is not reported.
    fs::remove(scenePathOf(name), ec);
    if (ec) return "cannot delete " + scenePathOf(name) + ": " + ec.message();
    fs::remove(picturePathOf(name), ec);
    return {};
}

}  // namespace ragbox
