#pragma once
// Marks a body the freeze tool holds in place, on the body's own object, so the mark is saved
// and loaded with the body: after a load, or with a new player body after a respawn, a right
// click on it still frees it. Freeing it clears `frozen` and keeps the component.
#include "platform/core/Component.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class GameObject;

class ToolFrozen : public Component {
public:
    /// The freeze tool holds the body (kinematic) now.
    bool frozen = true;

    /// Whether the freeze tool holds the body of `object`.
    static bool holds(const GameObject& object);

    static void describe(TypeBuilder<ToolFrozen>& t);
};

}  // namespace ragbox
