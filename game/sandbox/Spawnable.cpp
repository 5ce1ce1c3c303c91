/*
 * Turns a category into its tab title and registers the fields that put a template in the menu.
 */
#include "game/sandbox/Spawnable.h"

#include "platform/core/TypeBuilder.h"

namespace ragbox {

std::string Spawnable::categoryTitle(SpawnCategory category) {
    std::string title;
    for (auto& [value, name] : EnumNames<SpawnCategory>::entries) {
        if (value == category) title = name;
    }
    // Works for a lower-case ASCII first letter, which each name in EnumNames has: "props" becomes
    // "Props".
    if (!title.empty()) title[0] = static_cast<char>(title[0] - 'a' + 'A');
    return title;
}

void Spawnable::describe(TypeBuilder<Spawnable>& t) {
    t.field("category", &Spawnable::category).field("displayName", &Spawnable::displayName);
}

}  // namespace ragbox
