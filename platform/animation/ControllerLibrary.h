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

    /// Controllers are read from `folder`/NAME.json, and only from inside `folder`.
    explicit ControllerLibrary(std::string folder) : folder_(std::move(folder)) {}

    /// The controller named `name` (a plain name, never a path). A failure is remembered
    /// too, so a bad file is read once; `loadedNow` tells whether this call read the file (so
    /// the caller reports a failure only then).
    const Result& get(const std::string& name, bool* loadedNow = nullptr);
    /// Path of a controller given by name; throws LoadError for a name that is not plain.
    std::string path(const std::string& name) const;

private:
    static bool plainName(const std::string& name);

    std::string folder_;
    std::map<std::string, Result, std::less<>> loaded_;
};

}  // namespace ragbox
