/*
 * Treats a database path as a group of files: the main file plus the companions SQLite keeps
 * beside it under the same name and a suffix. A caller prepares the location and notes which
 * companions exist before it opens the database. If the content proves unusable, that earlier list
 * decides which companions travel with the file and which are deleted. File-system calls use the
 * std::error_code overloads, so a failed operation comes back as text or is passed over, not
 * thrown.
 */
#include "platform/settings/SettingsFile.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

namespace ragbox {
namespace {

namespace fs = std::filesystem;

const std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-journal", "-shm"};

// symlink_status does not follow links, so a dangling link counts as existing. A path whose status
// cannot be read counts as existing too, which keeps it from being taken as a free name.
bool exists(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// Unlike exists(), this follows links: a link to a database passes, and so does a path with
// nothing there yet, since SQLite can create the file.
std::string describeExisting(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::directory) return "it is a folder";
    if (status.type() == fs::file_type::not_found || fs::is_regular_file(status)) return "";
    return "it is not a regular file";
}

std::string createParentFolders(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    std::error_code ec;
    // A bare name such as "settings.db" has an empty parent and needs no folder.
    if (parent.empty() || fs::is_directory(parent, ec)) return "";
    fs::create_directories(parent, ec);
    if (!ec) return "";
    return "cannot create its folder " + parent.string() + " (" + ec.message() + ")";
}

}  // namespace

std::string SettingsFile::prepareLocation(const std::string& path) {
    if (path.empty()) return "no path was given";
    const std::string existing = describeExisting(path);
    if (!existing.empty()) return existing;
    return createParentFolders(path);
}

std::vector<std::string> SettingsFile::existingCompanions(const std::string& path) {
    std::vector<std::string> present;
    for (const char* suffix : kCompanionSuffixes) {
        if (exists(path + suffix)) present.emplace_back(suffix);
    }
    return present;
}

SettingsFile::MoveResult SettingsFile::moveAside(const std::string& path,
                                                 const std::vector<std::string>& keptCompanions) {
    const std::string target = firstFreeAsideName(path);
    std::error_code ec;
    // The main file goes first: if this rename fails, nothing has changed and the companions still
    // sit beside their database.
    fs::rename(path, target, ec);
    if (ec) {
        return {"", "it could not be moved to " + target + " (" + ec.message() +
                        "), so it was left in place"};
    }
    const std::string companionError = moveCompanions(path, target, keptCompanions);
    if (companionError.empty()) return {target, ""};
    // Here both fields are set, so callers must test error, not newPath, to learn whether the move
    // was complete.
    return {target, "it was moved to " + target + ", but " + companionError};
}

void SettingsFile::removeNewShm(const std::string& path,
                                const std::vector<std::string>& companionsBefore) {
    if (std::find(companionsBefore.begin(), companionsBefore.end(), "-shm") !=
        companionsBefore.end()) {
        return;
    }
    std::error_code ec;
    fs::remove(path + "-shm", ec);
}

std::string SettingsFile::firstFreeAsideName(const std::string& path) {
    // If "settings.db.corrupt-1" is gone but "settings.db.corrupt-1-wal" remains, number 1 is
    // skipped, because a database moved there would pick up a foreign log.
    for (int n = 1;; ++n) {
        const std::string candidate = path + ".corrupt-" + std::to_string(n);
        if (nameIsFree(candidate)) return candidate;
    }
}

bool SettingsFile::nameIsFree(const std::string& path) {
    if (exists(path)) return false;
    return std::none_of(kCompanionSuffixes.begin(), kCompanionSuffixes.end(),
                        [&](const char* suffix) { return exists(path + suffix); });
}

std::string SettingsFile::moveCompanions(const std::string& from, const std::string& to,
                                         const std::vector<std::string>& keptCompanions) {
    for (const char* suffix : kCompanionSuffixes) {
        const bool kept =
            std::find(keptCompanions.begin(), keptCompanions.end(), suffix) != keptCompanions.end();
        std::error_code ec;
        if (kept) fs::rename(from + suffix, to + suffix, ec);
        // Removing a file that does not exist sets no error, so absent companions pass silently.
        if (!kept) fs::remove(from + suffix, ec);
        if (ec)
            return "its companion " + from + suffix + " could not be moved (" + ec.message() + ")";
    }
    return "";
}

}  // namespace ragbox
