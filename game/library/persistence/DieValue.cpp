/*
 * Exposes the face number as DieValue's one described field.
 */
#include "game/library/persistence/DieValue.h"

namespace ragbox {

void DieValue::describe(TypeBuilder<DieValue>& t) { t.field("value", &DieValue::value); }

}  // namespace ragbox
