/*
 * Maps a ray hit to the object a pick selects, and an object to the words shown for it. A struck
 * limb leads up to its human, while other things must have a rigid body to be selected. For the
 * words, a human is tested first, then a loose body part, and the object's own name is tidied
 * last.
 */
#include "game/sandbox/EditorSelection.h"

#include <cctype>

#include "game/bodies/Character.h"
#include "game/bodies/DamageSystem.h"
#include "game/control/FirstPersonController.h"
#include "platform/core/GameObject.h"

namespace ragbox {

namespace {

std::string humanName(const Character& human) {
    std::string kind = human.FightBack ? "fighter" : "human";
    if (human.dead) return "Dead " + kind;
    // Only the living get the capital here; after "Dead " the kind stays in lower case.
    kind[0] = char(std::toupper(static_cast<unsigned char>(kind[0])));
    return kind;
}

bool isLower(char c) {
    return std::islower(static_cast<unsigned char>(c)) != 0;
}
bool isUpper(char c) {
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

GameObject* EditorSelection::selected(const RaycastHit& hit) {
    GameObject* struck = hit.gameObject();
    if (!struck) return nullptr;
    if (auto* human = struck->getComponentInParent<Character>()) {
        // The player's own body is carried by the player, not a thing to move or delete.
        return human->Fps ? nullptr : &human->gameObject();
    }
    return hit.rigidbody() ? struck : nullptr;
}

std::string EditorSelection::spokenName(const GameObject& object) {
    if (const auto* human = object.getComponent<Character>()) return humanName(*human);
    // A limb cut off its human no longer belongs to one.
    if (object.getComponent<DamageSystem>()) return "Body part";
    return kindOf(object.name());
}

// The copy counter goes first, then the digits before it: "Crate3 (2)" is cut at 6, then at 5,
// leaving "Crate".
std::string EditorSelection::kindOf(const std::string& name) {
    size_t end = name.find(" (");  // the counter of a copy, "Crate (2)"
    if (end == std::string::npos) end = name.size();
    while (end > 1 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
    std::string words;
    for (size_t i = 0; i < end; ++i) {
        char c = name[i];
        if (c == '_') c = ' ';
        // The test reads the raw previous character, so "Gib_Chunk" gets no second space and keeps
        // its capital: "Gib Chunk".
        if (i > 0 && isUpper(c) && isLower(name[i - 1])) {
            words += ' ';
            c = char(std::tolower(static_cast<unsigned char>(c)));
        }
        words += c;
    }
    // A name that begins with " (" is cut to nothing, and is then shown whole instead of blank.
    return words.empty() ? name : words;
}

}  // namespace ragbox
