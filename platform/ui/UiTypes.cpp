/*
 * Makes the UI component types known by name and puts a single UI module into an engine, with the
 * types registered before the module exists.
 */
#include "platform/ui/UiTypes.h"

#include <memory>

#include "platform/core/CoreTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScreenPanel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiRect.h"

namespace ragbox {

void registerUiTypes() {
    registerCoreTypes();
    registerType<Canvas>("Canvas");
    registerType<UiRect>("UiRect");
    registerType<Text>("Text");
    registerType<Image>("Image");
    // Registered ahead of the four controls below that name it as their base.
    registerType<Selectable>("Selectable");
    registerType<Button, Selectable>("Button");
    registerType<Toggle, Selectable>("Toggle");
    registerType<Slider, Selectable>("Slider");
    registerType<InputField, Selectable>("InputField");
    registerType<ScreenPanel>("ScreenPanel");
}

UiModule& installUiModule(Engine& engine) {
    registerUiTypes();
    // A repeated call returns the module already there, which keeps its canvases, focus and
    // settings. Otherwise ownership passes to the engine and the caller gets just a reference.
    if (UiModule* existing = engine.module<UiModule>()) return *existing;
    return engine.addModule(std::make_unique<UiModule>(engine));
}

}  // namespace ragbox
