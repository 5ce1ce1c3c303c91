#pragma once
// The game settings panel, reached from the main menu's settings and from the pause menu:
// field of view, look speed for the mouse, a controller and touch apart, inverted look, how
// much gore shows, the frame rate counter, fullscreen and waiting for the display's refresh.
// Each control stores its value in the settings store as it changes, and the game reads it
// from there every frame, so a change applies at once and is kept for the next run. The
// panel's controls show the stored values whenever it opens.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Slider;
class Text;
class Toggle;

class SettingsScreen : public Behaviour {
public:
    /// Field of view in degrees; its label shows the number. Scene-set, optional (each).
    Ref<Slider> fieldOfView;
    Ref<Text> fieldOfViewLabel;
    /// Look speed factors.
    Ref<Slider> mouseLook;
    Ref<Slider> controllerLook;
    Ref<Slider> touchLook;
    Ref<Toggle> invertLook;
    Ref<Toggle> frameRate;
    Ref<Toggle> fullscreen;
    Ref<Toggle> vSync;
    /// Markers of the gore choices, full, no gibs and no blood; the chosen one shows.
    std::vector<Ref<GameObject>> goreMarkers;
    /// Markers of the window sizes PlayerSettings offers.
    std::vector<Ref<GameObject>> windowSizeMarkers;

    void SetFieldOfView(float degrees);
    void SetMouseLook(float factor);
    void SetControllerLook(float factor);
    void SetTouchLook(float factor);
    void SetInvertLook(bool on);
    /// 0 full, 1 no gibs, 2 no blood.
    void SetGore(int level);
    void SetFrameRate(bool on);
    void SetFullscreen(bool on);
    void SetVSync(bool on);
    /// One of PlayerSettings' window sizes, by index; the window takes it at once.
    void SetWindowSize(int index);
    /// Puts every control at its stored value (the panel opening).
    void ShowStored();

    void onEnable() override;
    static void describe(TypeBuilder<SettingsScreen>& t);

private:
    void showFieldOfView(float degrees);
    void showGore();
    void showWindowSize();
};

}  // namespace ragbox
