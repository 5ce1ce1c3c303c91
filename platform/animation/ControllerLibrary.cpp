/*
 * Caches the outcome of parsing each controller, success or failure, under the exact string it was
 * asked for.
 */
#include "platform/animation/ControllerLibrary.h"

#include "platform/animation/ControllerParser.h"
#include "platform/core/LoadError.h"

namespace ragbox {

const ControllerLibrary::Result& ControllerLibrary::get(const std::string& nameOrPath,
                                                        bool* loadedNow) {
    auto found = loaded_.find(nameOrPath);
    if (loadedNow) *loadedNow = found == loaded_.end();
    if (found != loaded_.end()) return found->second;
    Result result;
    try {
        result.controller = ControllerParser::parseFile(path(nameOrPath));
    } catch (const LoadError& e) {
        result.error = e.what();
    }
    // References returned earlier stay valid as entries are added, because std::map never moves
    // its nodes.
    return loaded_.emplace(nameOrPath, std::move(result)).first->second;
}

std::string ControllerLibrary::path(const std::string& nameOrPath) const {
    // With folder "a", "human" becomes "a/human.json", while "human.json" and "b/human" are used
    // unchanged.
    bool looksLikePath = nameOrPath.find('/') != std::string::npos || nameOrPath.ends_with(".json");
    return looksLikePath ? nameOrPath : folder_ + "/" + nameOrPath + ".json";
}

}  // namespace ragbox
