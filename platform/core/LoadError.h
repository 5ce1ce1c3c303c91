#pragma once
#include <stdexcept>
#include <string>

namespace ragbox {

/// Bad content (a scene, template or other file): the message names the file and the place.
class LoadError : public std::runtime_error {
public:
    explicit LoadError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace ragbox
