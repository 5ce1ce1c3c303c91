/*
 * Registers the face number as a field; there is no other logic.
 */
#include "game/library/persistence/DieValue.h"

#include "platform/core/TypeBuilder.h"

namespace ragbox {

void DieValue::describe(TypeBuilder<DieValue>& t) {
    t.field("value", &DieValue::value);
}

}  // namespace ragbox
