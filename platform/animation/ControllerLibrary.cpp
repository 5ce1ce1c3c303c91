#include "platform/animation/ControllerLibrary.h"

#include <algorithm>
#include <cctype>

#include "platform/animation/ControllerParser.h"
#include "platform/core/LoadError.h"
#include "platform/core/SceneLoader.h"

namespace ragbox {

const ControllerLibrary::Result& ControllerLibrary::get(const std::string& name, bool* loadedNow) {
    auto found = loaded_.find(name);
    if (loadedNow) *loadedNow = found == loaded_.end();
    if (found != loaded_.end()) return found->second;
    Result result;
    try {
        result.controller =
            ControllerParser::parse(SceneLoader::parseFileInside(folder_, path(name)), path(name));
    } catch (const LoadError& e) {
        result.error = e.what();
    }
    return loaded_.emplace(name, std::move(result)).first->second;
}

std::string ControllerLibrary::path(const std::string& name) const {
    if (!plainName(name)) {
        throw LoadError("animator controller '" + name.substr(0, 64) +
                        "' is not a controller name (letters, digits, _ - and /, no '..')");
    }
    return folder_ + "/" + name + ".json";
}

// Controller names come from scene files; a path would let a scene read any file (and the
// parse error would quote its first bytes in the log).
bool ControllerLibrary::plainName(const std::string& name) {
    if (name.empty() || name.size() > 255 || name.front() == '/' ||
        name.find("..") != std::string::npos) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/';
    });
}

}  // namespace ragbox
