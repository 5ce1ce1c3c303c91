/*
 * Keeps the UI module's canvases in step with enabling and disabling; in an engine without that
 * module both calls do nothing.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/UiModule.h"

namespace ragbox {

void Canvas::describe(TypeBuilder<Canvas>& t) {
    t.field("sortingOrder", &Canvas::sortingOrder);
}

void Canvas::onEnable() {
    if (UiModule* ui = engine().module<UiModule>()) ui->addCanvas(*this);
}

void Canvas::onDisable() {
    if (UiModule* ui = engine().module<UiModule>()) ui->removeCanvas(*this);
}

}  // namespace ragbox
