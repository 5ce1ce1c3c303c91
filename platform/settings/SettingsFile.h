#pragma once
// The file-system side of the settings database: making sure its folder exists, and moving an
// unusable file (with SQLite's companion files) aside so that its bytes are never lost.
#include <string>
#include <vector>

namespace ragbox {

class SettingsFile {
public:
    struct MoveResult {
        std::string newPath;  ///< where the file went; empty when it could not be moved
        std::string error;    ///< what went wrong, as a sentence about "it"; empty on success
    };

    /// Creates the parent folders of `path`; returns why `path` cannot hold a database, or "".
    static std::string prepareLocation(const std::string& path);
    /// Suffixes ("-wal", "-journal", "-shm") of the companion files that exist next to `path`.
    static std::vector<std::string> existingCompanions(const std::string& path);
    /// Renames `path` to the first free `<path>.corrupt-N`, taking along the companions listed
    /// in `keptCompanions` and deleting any other companion (SQLite made those while looking).
    /// Any error means no fresh database may be started at `path`: a leftover log would be
    /// replayed into it.
    static MoveResult moveAside(const std::string& path,
                                const std::vector<std::string>& keptCompanions);
    /// After a failed open: removes a "-shm" file that was not among `companionsBefore`. SQLite
    /// made it during the attempt, and one cut short by a full disk would keep the database
    /// unreadable until space returns; no connection holds it, so nothing is lost.
    static void removeNewShm(const std::string& path,
                             const std::vector<std::string>& companionsBefore);

private:
    static std::string firstFreeAsideName(const std::string& path);
    static bool nameIsFree(const std::string& path);
    static std::string moveCompanions(const std::string& from, const std::string& to,
                                      const std::vector<std::string>& keptCompanions);
};

}  // namespace ragbox
