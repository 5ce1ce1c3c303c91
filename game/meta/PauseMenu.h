#pragma once
// The in-game pause menu around Pause: a pause button, and a panel with Resume and Main menu.
// It is entered and left with the mouse or a finger (its buttons), the keyboard and a
// controller (keys), also while time stands still, since frame ticks run at time scale 0.
// Opening frees the cursor for the panel's buttons; resuming hands the mouse back to the game.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

class ControlsPanel;
class Pause;
class SceneChanger;

class PauseMenu : public Behaviour {
public:
    /// Stops and restarts game time. Scene-set, required.
    Ref<Pause> pause;
    /// The panel shown while paused. Scene-set, required.
    Ref<GameObject> panel;
    /// The on-screen pause button, hidden while the panel shows. Scene-set, optional.
    Ref<GameObject> pauseButton;
    /// Loads the main menu. Scene-set, required for MainMenu.
    Ref<SceneChanger> sceneChanger;
    /// The key rebinding panel: while it waits for a key, every key is that key. Optional.
    Ref<ControlsPanel> controls;
    /// Opens and closes the menu at any time (a controller's Start presses it).
    std::string pauseKey = "p";
    /// Closes the menu; opens it once the cursor is already free (the first press frees it).
    std::string backKey = "escape";
    /// Closes the menu: Resume is the default choice.
    std::string confirmKey = "return";
    /// Leaves for the main menu while the menu is open.
    std::string menuKey = "q";

    /// Pauses, shows the panel and frees the cursor.
    void Open();
    /// Resumes, hides the panel and asks for the cursor to be locked again.
    void Close();
    /// Resumes and loads the main menu.
    void MainMenu();
    /// Whether the panel is shown.
    bool isOpen() const;
    /// A small PNG of the game as it was when the menu opened (empty when nothing draws):
    /// the picture of a save made from the menu.
    const std::string& pictureAtOpen() const { return pictureAtOpen_; }

    void onFrame() override;
    static void describe(TypeBuilder<PauseMenu>& t);

private:
    void showPanel(bool shown);
    bool keyDown(const std::string& key) const;
    void whileClosed();
    void whileOpen();

    std::string pictureAtOpen_;
};

}  // namespace ragbox
