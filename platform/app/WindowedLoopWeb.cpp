// The browser's frame loop for WindowedLoop: the page's animation frames call one frame each
// (a browser stops them while the tab is hidden, and the game pauses with them); the same
// events, clamped frame time and engine frame as the desktop loop. The page learns of the
// first frame (Module.onFirstFrame) and of the end (Module.onGameEnded), and tests read the
// game's state through ragbox_dump_state(), ragbox_setting(), ragbox_touch_controls() and
// ragbox_ui_rect().
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include "platform/app/WindowModule.h"
#include "platform/app/WindowedLoop.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Json.h"
#include "platform/core/Scene.h"
#include "platform/core/StateDump.h"
#include "platform/input/InputDevices.h"
#include "platform/input/TouchControls.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiRect.h"

namespace ragbox {
namespace {

// The engine of the page's one game, for the exported functions below.
Engine* runningEngine = nullptr;
// Milliseconds spent in the engine's frames (game, physics, drawing calls), for the web
// benchmark, which compares them with the native program's.
double engineFrameMs = 0;
int engineFrames = 0;

// The JavaScript below is left as written.
// clang-format off
EM_JS(void, announceFirstFrame, (), {
    if (Module.onFirstFrame) Module.onFirstFrame();
});
// clang-format on

// The JavaScript below is left as written.
// clang-format off
EM_JS(void, announceEnd, (), {
    if (Module.onGameEnded) Module.onGameEnded();
});
// clang-format on

// A hidden tab gets no animation frames; on its return the frame time is clamped as after
// any stall, so the game simply goes on where it paused.
EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (event->hidden)
        emscripten_pause_main_loop();
    else
        emscripten_resume_main_loop();
    return EM_FALSE;
}

}  // namespace

void WindowedLoop::runInBrowser(const std::function<bool(int, double)>& limitReached) {
    // The browser calls the frames after this call has unwound: the unwinding hands this
    // call's stack (and this loop, a local of its caller, destroyed on the way) back for reuse,
    // so the frames run on a copy that lives as long as the page. The engine it refers to and
    // the App that owns it outlive the unwinding: they are on the heap (AppMainWeb.cpp).
    auto* frames = new WindowedLoop(*this);
    frames->limitReached_ = limitReached;
    frames->lastCounter_ = SDL_GetPerformanceCounter();
    runningEngine = &engine_;
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibilityChanged);
    // 0 frames per second: the browser's animation frame paces the loop.
    emscripten_set_main_loop_arg(&WindowedLoop::browserFrame, frames, 0, EM_TRUE);
}

void WindowedLoop::browserFrame(void* self) {
    auto& loop = *static_cast<WindowedLoop*>(self);
    if (loop.limitReached_(loop.frames_, loop.seconds_)) return loop.endInBrowser();
    loop.pumpEvents();
    if (loop.engine_.quitRequested()) return loop.endInBrowser();
    if (InputDevices* devices = loop.engine_.module<InputDevices>()) {
        devices->applyCursorState(loop.window_.window().sdlWindow());
    }
    const float dt = loop.nextFrameTime();
    const double started = emscripten_get_now();
    loop.engine_.frame(dt);
    engineFrameMs += emscripten_get_now() - started;
    ++engineFrames;
    if (++loop.frames_ == 1) announceFirstFrame();
    loop.seconds_ += dt;
}

void WindowedLoop::endInBrowser() {
    emscripten_cancel_main_loop();
    engine_.settings().save();
    engine_.log().info(std::to_string(frames_) + " frames in the browser");
    announceEnd();
}

}  // namespace ragbox

/// Writes the game's state (as --dump-state does) to `path` in the page's file system; 0 on
/// success. For the page's tests, which read the file back with FS.readFile.
extern "C" EMSCRIPTEN_KEEPALIVE int ragbox_dump_state(const char* path) {
    if (!ragbox::runningEngine) return 1;
    const std::string error = ragbox::StateDump::write(*ragbox::runningEngine, path);
    if (!error.empty()) ragbox::runningEngine->log().error(error);
    return error.empty() ? 0 : 1;
}

/// The mean time of an engine frame so far, in milliseconds (0 before the first);
/// `reset` starts a new measurement after this one.
extern "C" EMSCRIPTEN_KEEPALIVE double ragbox_mean_frame_ms(int reset) {
    const double mean = ragbox::engineFrames ? ragbox::engineFrameMs / ragbox::engineFrames : 0;
    if (reset) {
        ragbox::engineFrameMs = 0;
        ragbox::engineFrames = 0;
    }
    return mean;
}

/// A stored setting as text (`kind` 0 integer, 1 float, 2 string), empty when it is not
/// stored: the page's tests check what a reload kept. The text lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ragbox_setting(const char* key, int kind) {
    static std::string text;
    text.clear();
    if (!ragbox::runningEngine) return text.c_str();
    ragbox::SettingsStore& settings = ragbox::runningEngine->settings();
    if (!settings.hasKey(key)) return text.c_str();
    if (kind == 0) text = std::to_string(settings.getInt(key));
    if (kind == 1) text = std::to_string(settings.getFloat(key));
    if (kind == 2) text = settings.getString(key);
    return text.c_str();
}
namespace ragbox {
namespace {

Json circleJson(const PlacedCircle& circle) {
    return Json{{"x", circle.centre.x}, {"y", circle.centre.y}, {"radius", circle.radius}};
}

}  // namespace
}  // namespace ragbox

/// Where the on-screen controls lie now, as JSON text: the screen's size, the stick's zone and
/// ring, whether running is locked, and each button's label and circle, in the window's pixels
/// from the bottom left. The page's tests put their fingers there, so a change of the layout
/// moves the fingers with it. The text lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ragbox_touch_controls() {
    static std::string text;
    text = "null";
    ragbox::InputDevices* devices =
        ragbox::runningEngine ? ragbox::runningEngine->module<ragbox::InputDevices>() : nullptr;
    if (!devices) return text.c_str();
    const ragbox::TouchControls& touch = devices->touchControls();
    const ragbox::TouchPlacement& placed = touch.placement();
    const ragbox::TouchScreen screen = touch.screen();
    ragbox::Json buttons = ragbox::Json::array();
    for (std::size_t i = 0; i < placed.buttons.size() && i < touch.layout().buttons.size(); ++i) {
        ragbox::Json button = ragbox::circleJson(placed.buttons[i]);
        button["label"] = touch.layout().buttons[i].label;
        buttons.push_back(std::move(button));
    }
    const ragbox::ScreenBox& zone = placed.stickZone;
    text =
        ragbox::Json{
            {"width", screen.size.x},
            {"height", screen.size.y},
            {"scale", placed.scale},
            {"visible", touch.visible()},
            {"stickZone",
             {{"x", zone.x}, {"y", zone.y}, {"width", zone.width}, {"height", zone.height}}},
            {"stick", ragbox::circleJson(touch.stick())},
            {"runReach", touch.layout().runReach},
            {"runLocked", touch.runLocked()},
            {"buttons", buttons}}
            .dump();
    return text.c_str();
}

/// Where the UI object at `path` (from the scene's roots, active or not) is laid out now, as
/// JSON text: its rectangle and the screen's size in the window's pixels from the bottom left,
/// "null" when there is no such object. The page's tests tap the game's own buttons there, so a
/// change of the layout or of its scale moves the fingers with it. The text lives until the
/// next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ragbox_ui_rect(const char* path) {
    static std::string text;
    text = "null";
    ragbox::UiModule* ui =
        ragbox::runningEngine ? ragbox::runningEngine->module<ragbox::UiModule>() : nullptr;
    const ragbox::GameObject* object =
        ui ? ragbox::runningEngine->scene().findByPath(path) : nullptr;
    if (!object) return text.c_str();
    const ragbox::Vector2 screen = ui->screenSize();
    const ragbox::UiScreenRect rect = ragbox::layoutRectOf(*object, screen);
    text = ragbox::Json{{"x", rect.x},
                        {"y", rect.y},
                        {"width", rect.width},
                        {"height", rect.height},
                        {"screenWidth", screen.x},
                        {"screenHeight", screen.y}}
               .dump();
    return text.c_str();
}
#endif
