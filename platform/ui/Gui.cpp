/*
 * Forwards label text to the engine's UI module, which holds the labels.
 */
#include "platform/ui/Gui.h"

#include "platform/core/Engine.h"
#include "platform/ui/UiModule.h"

namespace ragbox {

void Gui::label(Engine& engine, std::string_view text) {
    if (UiModule* ui = engine.module<UiModule>()) ui->addGuiLabel(text);
}

}  // namespace ragbox
