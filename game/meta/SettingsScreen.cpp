/*
 * Moves values both ways between the panel's controls and the settings store. Enabling the panel
 * runs ShowStored, which reads the store and fills the controls silently; a control's change comes
 * back through one of the Set methods, which writes the store. Where something besides the control
 * itself must follow, such as a label or a row of markers, the setter reads the value back from
 * the store and redraws from that. No setting is cached here, so the store stays the single source
 * for what is shown.
 */
#include "game/meta/SettingsScreen.h"

#include <cmath>

#include "platform/core/Screen.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Camera.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace ragbox {
namespace {

// Setting the value without notifying keeps filling the panel from counting as a player's change,
// which would call the setter and write the store again. An unset reference is skipped, so a panel
// may leave out any control.
void showSlider(const Ref<Slider>& slider, float value) {
    if (Slider* control = slider.get()) control->setValueWithoutNotify(value);
}

void showToggle(const Ref<Toggle>& toggle, bool on) {
    if (Toggle* control = toggle.get()) control->setIsOnWithoutNotify(on);
}

}  // namespace

void SettingsScreen::onEnable() {
    ShowStored();
}

// The flags pass their own defaults for a store with no entry: inverted look and the frame rate
// counter start off, vSync starts on.
void SettingsScreen::ShowStored() {
    const SettingsStore& store = settings();
    const float degrees = PlayerSettings::fieldOfView(store);
    showSlider(fieldOfView, degrees);
    showFieldOfView(degrees);
    showSlider(mouseLook, PlayerSettings::lookSpeed(store, PlayerSettings::kMouseLook));
    showSlider(controllerLook, PlayerSettings::lookSpeed(store, PlayerSettings::kControllerLook));
    showSlider(touchLook, PlayerSettings::lookSpeed(store, PlayerSettings::kTouchLook));
    showToggle(invertLook, PlayerSettings::flag(store, PlayerSettings::kInvertLook, false));
    showToggle(frameRate, PlayerSettings::flag(store, PlayerSettings::kFrameRate, false));
    // Fullscreen is read from the screen itself rather than from the store, so the toggle matches
    // the window even if the two differ.
    showToggle(fullscreen, screen().fullScreen());
    showToggle(vSync, PlayerSettings::flag(store, PlayerSettings::kVSync, true));
    showGore();
    showWindowSize();
}

void SettingsScreen::SetFieldOfView(float degrees) {
    PlayerSettings::setFieldOfView(settings(), degrees);
    // The value is read back so that the label and the camera use what the store now yields, not
    // the raw argument.
    const float stored = PlayerSettings::fieldOfView(settings());
    showFieldOfView(stored);
    // The view follows at once, also while the game is paused and the look does not run.
    if (Camera* view = Camera::main(engine())) {
        // The camera takes a difference from the default, not an absolute angle: a stored value
        // equal to the default gives 0, and one 10 degrees above it gives 10.
        view->setFieldOfViewWidening(stored - PlayerSettings::kDefaultFieldOfView);
    }
}

void SettingsScreen::showFieldOfView(float degrees) {
    if (Text* label = fieldOfViewLabel.get()) {
        // Rounds to the nearest degree before the cast, which alone would cut the fraction off:
        // 74.6 shows as 75, not 74.
        label->text = "Field of view  " + std::to_string(static_cast<int>(std::lround(degrees)));
    }
}

void SettingsScreen::SetMouseLook(float factor) {
    PlayerSettings::setLookSpeed(settings(), PlayerSettings::kMouseLook, factor);
}

void SettingsScreen::SetControllerLook(float factor) {
    PlayerSettings::setLookSpeed(settings(), PlayerSettings::kControllerLook, factor);
}

void SettingsScreen::SetTouchLook(float factor) {
    PlayerSettings::setLookSpeed(settings(), PlayerSettings::kTouchLook, factor);
}

void SettingsScreen::SetInvertLook(bool on) {
    // The flag is stored as an integer, 1 for on and 0 for off.
    settings().setInt(PlayerSettings::kInvertLook, on);
}

void SettingsScreen::SetGore(int level) {
    PlayerSettings::setGore(settings(), level);
    showGore();
}

void SettingsScreen::showGore() {
    const int chosen = static_cast<int>(PlayerSettings::gore(settings()));
    // Marker order must match the gore levels, since the index is compared with the level: level 1
    // turns on the second marker and turns the others off. A level beyond the list leaves every
    // marker off.
    for (size_t i = 0; i < goreMarkers.size(); ++i) {
        if (GameObject* marker = goreMarkers[i].get())
            marker->setActive(static_cast<int>(i) == chosen);
    }
}

void SettingsScreen::SetFrameRate(bool on) {
    settings().setInt(PlayerSettings::kFrameRate, on);
}

void SettingsScreen::SetFullscreen(bool on) {
    settings().setInt(PlayerSettings::kFullscreen, on);
    // Unlike the other toggles, this one also acts on the screen directly, besides storing the
    // choice.
    screen().setFullScreen(on);
}

void SettingsScreen::SetVSync(bool on) {
    settings().setInt(PlayerSettings::kVSync, on);
}

void SettingsScreen::SetWindowSize(int index) {
    PlayerSettings::setWindowSize(settings(), index);
    showWindowSize();
}

// Works like the gore markers: position in the list is the window size index, and empty entries
// are skipped.
void SettingsScreen::showWindowSize() {
    const int chosen = PlayerSettings::windowSizeIndex(settings());
    for (size_t i = 0; i < windowSizeMarkers.size(); ++i) {
        if (GameObject* marker = windowSizeMarkers[i].get()) {
            marker->setActive(static_cast<int>(i) == chosen);
        }
    }
}

void SettingsScreen::describe(TypeBuilder<SettingsScreen>& t) {
    t.field("fieldOfView", &SettingsScreen::fieldOfView)
        .field("fieldOfViewLabel", &SettingsScreen::fieldOfViewLabel)
        .field("mouseLook", &SettingsScreen::mouseLook)
        .field("controllerLook", &SettingsScreen::controllerLook)
        .field("touchLook", &SettingsScreen::touchLook)
        .field("invertLook", &SettingsScreen::invertLook)
        .field("frameRate", &SettingsScreen::frameRate)
        .field("fullscreen", &SettingsScreen::fullscreen)
        .field("vSync", &SettingsScreen::vSync)
        .field("goreMarkers", &SettingsScreen::goreMarkers)
        .field("windowSizeMarkers", &SettingsScreen::windowSizeMarkers)
        .op("SetFieldOfView", &SettingsScreen::SetFieldOfView)
        .op("SetMouseLook", &SettingsScreen::SetMouseLook)
        .op("SetControllerLook", &SettingsScreen::SetControllerLook)
        .op("SetTouchLook", &SettingsScreen::SetTouchLook)
        .op("SetInvertLook", &SettingsScreen::SetInvertLook)
        .op("SetGore", &SettingsScreen::SetGore)
        .op("SetFrameRate", &SettingsScreen::SetFrameRate)
        .op("SetFullscreen", &SettingsScreen::SetFullscreen)
        .op("SetVSync", &SettingsScreen::SetVSync)
        .op("SetWindowSize", &SettingsScreen::SetWindowSize)
        .op("ShowStored", &SettingsScreen::ShowStored);
}

}  // namespace ragbox
