#include "game/meta/PauseMenu.h"

#include "game/meta/ControlsPanel.h"
#include "game/meta/Pause.h"
#include "game/meta/SceneChanger.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/gl/FramePicture.h"
#include "platform/ui/UiModule.h"

namespace ragbox {
namespace {

/// Pixels across of the picture a save keeps.
constexpr int kPictureWidth = 256;

}  // namespace

void PauseMenu::Open() {
    // Before this frame draws the panel, the last finished frame is the game alone.
    pictureAtOpen_ = FramePicture::lastFrame(engine(), kPictureWidth);
    require(pause, "pause").PauseGame();
    showPanel(true);
    input().setCursorLockState(CursorLockMode::None);
    input().setCursorVisible(true);
}

void PauseMenu::Close() {
    require(pause, "pause").Resume();
    showPanel(false);
    input().requestCursorLock();
}

void PauseMenu::MainMenu() {
    SceneChanger& changer = require(sceneChanger, "sceneChanger");
    require(pause, "pause").Resume();
    changer.LoadScene();
}

bool PauseMenu::isOpen() const {
    const GameObject* shown = panel.get();
    return shown && shown->activeSelf();
}

void PauseMenu::showPanel(bool shown) {
    require(panel, "panel").setActive(shown);
    if (GameObject* button = pauseButton.get()) button->setActive(!shown);
}

bool PauseMenu::keyDown(const std::string& key) const {
    return !key.empty() && input().getKeyDown(std::string_view(key));
}

void PauseMenu::onFrame() {
    // Letters typed into a field (a save's name) are text, not the menu's keys.
    if (UiModule::typing(engine())) return;
    if (const ControlsPanel* rebinding = controls.get(); rebinding && rebinding->capturing())
        return;
    if (isOpen()) {
        whileOpen();
    } else {
        whileClosed();
    }
}

// The back key's first press frees the cursor (the look object does that on its release);
// pressed again with the cursor free, it opens the menu.
void PauseMenu::whileClosed() {
    const bool cursorFree = input().cursorLockState() != CursorLockMode::Locked;
    if (keyDown(pauseKey) || (cursorFree && keyDown(backKey))) Open();
}

// Closing with the back key leaves the cursor free, as that key always does; every other way
// back into the game takes the mouse back too.
void PauseMenu::whileOpen() {
    if (keyDown(backKey)) {
        require(pause, "pause").Resume();
        showPanel(false);
    } else if (keyDown(pauseKey) || keyDown(confirmKey)) {
        Close();
    } else if (keyDown(menuKey)) {
        MainMenu();
    }
}

void PauseMenu::describe(TypeBuilder<PauseMenu>& t) {
    t.field("pause", &PauseMenu::pause)
        .field("panel", &PauseMenu::panel)
        .field("pauseButton", &PauseMenu::pauseButton)
        .field("sceneChanger", &PauseMenu::sceneChanger)
        .field("controls", &PauseMenu::controls)
        .field("pauseKey", &PauseMenu::pauseKey)
        .field("backKey", &PauseMenu::backKey)
        .field("confirmKey", &PauseMenu::confirmKey)
        .field("menuKey", &PauseMenu::menuKey)
        .op("Open", &PauseMenu::Open)
        .op("Close", &PauseMenu::Close)
        .op("MainMenu", &PauseMenu::MainMenu);
}

}  // namespace ragbox
