#pragma once
// Loads controller files once and shares them between animators.
#include <map>
#include <memory>
#include <string>

#include "platform/animation/AnimatorController.h"

namespace ragbox {

class ControllerLibrary {
public:
    /// A controller, or why it could not be loaded (the file and place of the fault).
    struct Result {
        std::shared_ptr<const AnimatorController> controller;
        std::string error;
    };

    /// Controllers named without a path are read from `folder`/NAME.json.
    explicit ControllerLibrary(std::string folder) : folder_(std::move(folder)) {}

    /// The controller named `nameOrPath` (a name, or a path with '/' or ending in ".json").
    /// A failure is remembered too, so a bad file is read once; `loadedNow` tells whether
    /// this call read the file (so the caller reports a failure only then).
    const Result& get(const std::string& nameOrPath, bool* loadedNow = nullptr);
    /// Path of a controller given by name or path.
    std::string path(const std::string& nameOrPath) const;

private:
    std::string folder_;
    std::map<std::string, Result, std::less<>> loaded_;
};

}  // namespace ragbox
