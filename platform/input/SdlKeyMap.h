#pragma once
// Which key code an SDL key is. Keys are matched by their place on the keyboard (scan
// code), so W, A, S and D walk on every layout.
#include <SDL_scancode.h>

#include <optional>

#include "platform/input/KeyCode.h"

namespace ragbox {

/// The key at `scancode`, or nothing for keys the game has no code for.
std::optional<KeyCode> keyFromScancode(SDL_Scancode scancode);

}  // namespace ragbox
