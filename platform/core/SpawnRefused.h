#pragma once
#include <stdexcept>
#include <string>

namespace ragbox {

/// A copy refused because the scene already holds its budget of live objects. Thrown out of
/// the spawning behaviour's step, which the engine's tick guard ends with a logged error.
class SpawnRefused : public std::runtime_error {
public:
    explicit SpawnRefused(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace ragbox
