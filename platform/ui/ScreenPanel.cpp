/*
 * Registers ScreenPanel with no fields or operations, leaving a pure marker component.
 */
#include "platform/ui/ScreenPanel.h"

#include "platform/core/TypeBuilder.h"

namespace ragbox {

void ScreenPanel::describe(TypeBuilder<ScreenPanel>&) {}

}  // namespace ragbox
