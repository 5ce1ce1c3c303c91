#pragma once

namespace ragbox {

/// Registers every behaviour of the game with the type registry. Safe to call more than once.
void registerGameTypes();

}  // namespace ragbox
