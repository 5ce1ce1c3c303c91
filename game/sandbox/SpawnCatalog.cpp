/*
 * Builds the spawn menu's list in one scan and answers searches from it without touching the disk
 * again. Each template file passes through a cheap text test, then a real load, then a check for
 * the marker on the loaded object, and what remains is sorted. Searches walk the sorted entries in
 * order, so their results need no sorting of their own.
 */
#include "game/sandbox/SpawnCatalog.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/core/ContentFile.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LoadError.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/TemplateLibrary.h"

namespace ragbox {

namespace {

// A template file that does not name the marker's type cannot be spawnable; reading the text
// first spares loading every effect and decal of the project into the store.
bool mentionsSpawnable(const std::string& text) {
    // The quotes keep longer names that merely contain the word from matching. The word may still
    // occur elsewhere in the file, so `scan` checks for the component itself.
    return text.find("\"Spawnable\"") != std::string::npos;
}

std::string lowered(const std::string& text) {
    std::string out = text;
    // The unsigned parameter matters: `tolower` is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

std::vector<std::filesystem::path> templateFiles(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        if (item.path().extension() == ".json") files.push_back(item.path());
    }
    // Directory order is unspecified; sorting makes the scan the same on every run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

SpawnCatalog SpawnCatalog::scan(Engine& engine) {
    SpawnCatalog catalog;
    TemplateLibrary& templates = engine.templates();
    for (const auto& file : templateFiles(templates.folder())) {
        // Inside the loop, so a LoadError costs only the file that raised it.
        try {
            const std::string text = ContentFile::read(file.string(), SceneLoader::kMaxFileBytes);
            if (!mentionsSpawnable(text)) continue;
            const std::string name = file.stem().string();
            const Spawnable* marker = templates.get(name).getComponent<Spawnable>();
            if (!marker) continue;
            const std::string shown = marker->displayName.empty() ? name : marker->displayName;
            catalog.entries_.push_back({name, shown, marker->category, hashOf(text)});
        } catch (const LoadError& error) {
            engine.log().error(std::string("spawn menu: left out a template that does not load: ") +
                               error.what());
        }
    }
    // Categories sort by their enum values. Entries equal in category and display name keep the
    // file order from `templateFiles`.
    std::stable_sort(catalog.entries_.begin(), catalog.entries_.end(),
                     [](const Entry& a, const Entry& b) {
                         return a.category != b.category ? a.category < b.category
                                                         : a.displayName < b.displayName;
                     });
    return catalog;
}

bool SpawnCatalog::nameContains(const std::string& name, const std::string& search) {
    // An empty search is found at position 0 of any name, so it matches everything.
    return lowered(name).find(lowered(search)) != std::string::npos;
}

// The pointers lead into `entries_`, so they must not be used after the catalogue is gone.
std::vector<const SpawnCatalog::Entry*> SpawnCatalog::matching(SpawnCategory category,
                                                               const std::string& search) const {
    std::vector<const Entry*> found;
    for (const Entry& entry : entries_) {
        if (entry.category == category && nameContains(entry.displayName, search))
            found.push_back(&entry);
    }
    return found;
}

std::vector<const SpawnCatalog::Entry*> SpawnCatalog::matching(const std::string& search) const {
    std::vector<const Entry*> found;
    for (const Entry& entry : entries_) {
        if (nameContains(entry.displayName, search)) found.push_back(&entry);
    }
    return found;
}

std::uint64_t SpawnCatalog::hashOf(const std::string& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        // FNV-1a mixes the byte in before multiplying; swapping the two steps would give different
        // hashes. The product wraps modulo 2^64 by design.
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

}  // namespace ragbox
