#pragma once

namespace ragbox {

/// Registers the player-control behaviours that no other subsystem registers for its own use.
void registerControlTypes();

}  // namespace ragbox
