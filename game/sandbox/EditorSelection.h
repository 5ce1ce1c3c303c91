#pragma once
// What a pick of the sandbox's editor selects, and the name the selection bar shows for it.
// A human is one thing to a player, not a pile of limbs: a press on any body part selects the
// whole human, named as a person would say it ("Human", "Fighter", "Dead human"). Props are
// named by their kind ("Crate", not "Crate3"). The level itself (ground, walls, tables: a
// collider without a rigid body) and the player's own body are not selectable, so a press on
// them keeps the selection.
#include <string>

#include "platform/physics/RaycastHit.h"

namespace ragbox {

class GameObject;

class EditorSelection {
public:
    /// The object a pick that struck `hit` selects, or null for a piece of the level.
    static GameObject* selected(const RaycastHit& hit);
    /// The name the selection bar shows for `object`.
    static std::string spokenName(const GameObject& object);
    /// `name` without a trailing number, its capitals parted into words: "GibChunk2" gives
    /// "Gib chunk".
    static std::string kindOf(const std::string& name);
};

}  // namespace ragbox
