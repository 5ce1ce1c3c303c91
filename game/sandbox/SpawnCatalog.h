#pragma once
// The templates the spawn menu offers: every template file of the project's templates folder
// whose root carries a Spawnable, in the order of the categories and then of their names.
// Files are read once each; one that fails to load is left out with an error naming it, and
// the others are still offered.
#include <cstdint>
#include <string>
#include <vector>

#include "game/sandbox/Spawnable.h"

namespace ragbox {

class Engine;
class GameObject;

class SpawnCatalog {
public:
    struct Entry {
        std::string templateName;  ///< The template's name, as `template:` references say it.
        std::string displayName;
        SpawnCategory category = SpawnCategory::Props;
        /// FNV-1a of the template file's bytes: what thumbnails are cached under.
        std::uint64_t contentHash = 0;
    };

    /// Scans the templates folder of `engine` (loading the spawnable ones into its store).
    static SpawnCatalog scan(Engine& engine);

    const std::vector<Entry>& entries() const { return entries_; }
    /// The entries of `category` whose display name contains `search`, ignoring case.
    std::vector<const Entry*> matching(SpawnCategory category, const std::string& search) const;
    /// Every entry whose display name contains `search`, ignoring case, in catalogue order.
    std::vector<const Entry*> matching(const std::string& search) const;
    /// FNV-1a, 64 bits, of `bytes`.
    static std::uint64_t hashOf(const std::string& bytes);

private:
    static bool nameContains(const std::string& name, const std::string& search);

    std::vector<Entry> entries_;
};

}  // namespace ragbox
