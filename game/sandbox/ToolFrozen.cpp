/*
 * Answers whether a body is frozen from the mark on its object.
 */
#include "game/sandbox/ToolFrozen.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

bool ToolFrozen::holds(const GameObject& object) {
    const ToolFrozen* mark = object.getComponent<ToolFrozen>();
    // The component alone is not enough: with its flag cleared the body counts as free.
    return mark && mark->frozen;
}

void ToolFrozen::describe(TypeBuilder<ToolFrozen>& t) {
    t.field("frozen", &ToolFrozen::frozen);
}

}  // namespace ragbox
