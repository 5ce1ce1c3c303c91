#pragma once
// The player's own choices from the settings screen, kept in the settings store under these
// keys and read where they apply (every frame, so a change shows at once): the view's field
// of view, look speed per device and inverted look, how much gore the game shows, the frame
// rate counter, fullscreen and waiting for the display's refresh.
#include <string>

namespace ragbox {

class SettingsStore;

/// What wounds leave behind: everything, blood without the pieces a body part bursts into,
/// or neither blood nor pieces.
enum class GoreLevel { Full = 0, NoGibs = 1, NoBlood = 2 };

class PlayerSettings {
public:
    static constexpr const char* kFieldOfView = "settings.fieldOfView";
    static constexpr const char* kMouseLook = "settings.lookMouse";
    static constexpr const char* kControllerLook = "settings.lookController";
    static constexpr const char* kTouchLook = "settings.lookTouch";
    static constexpr const char* kInvertLook = "settings.invertLook";
    static constexpr const char* kGore = "settings.gore";
    static constexpr const char* kFrameRate = "settings.showFrameRate";
    static constexpr const char* kFullscreen = "settings.fullscreen";
    static constexpr const char* kVSync = "settings.vsync";
    /// The window's size when not fullscreen, "WIDTHxHEIGHT"; absent leaves it as it opened.
    static constexpr const char* kWindowSize = "settings.windowSize";
    /// The sizes the settings screen offers.
    static constexpr int kWindowSizes[3][2] = {{1280, 720}, {1600, 900}, {1920, 1080}};

    static constexpr float kDefaultFieldOfView = 60;
    static constexpr float kMinFieldOfView = 50;
    static constexpr float kMaxFieldOfView = 110;
    /// Look speeds are factors on the controls' own speed.
    static constexpr float kMinLookSpeed = 0.2f;
    static constexpr float kMaxLookSpeed = 3;

    static float fieldOfView(const SettingsStore& store);
    static float lookSpeed(const SettingsStore& store, const char* key);
    static bool flag(const SettingsStore& store, const char* key, bool otherwise);
    static GoreLevel gore(const SettingsStore& store);
    /// The stored window size; false when none is stored or it is not one of kWindowSizes.
    static bool windowSize(const SettingsStore& store, int& width, int& height);
    /// Index into kWindowSizes of the stored size, or -1.
    static int windowSizeIndex(const SettingsStore& store);
    static void setWindowSize(SettingsStore& store, int index);
    /// Stores a value clamped into its range (a slider or a hand-edited database may give
    /// anything).
    static void setFieldOfView(SettingsStore& store, float degrees);
    static void setLookSpeed(SettingsStore& store, const char* key, float factor);
    static void setGore(SettingsStore& store, int level);
};

}  // namespace ragbox
