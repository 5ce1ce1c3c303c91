/*
 * Opens the window or offscreen context and runs the two ends of each frame drawn into it.
 * install() builds the window, this module and the GL renderer; from then on render() carries
 * window state to the engine's screen and the renderer and opens an ImGui frame. endFrame() closes
 * that frame by drawing the UI into the renderer's output framebuffer, saves a requested
 * screenshot from there and presents the image. guiFrameOpen_ ties the two halves together, and
 * renderer_ must be set before the first render(), which uses it unchecked.
 */
#include "platform/app/WindowModule.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <set>

#include "platform/app/AppOptions.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/RenderModule.h"
#include "platform/render/ThumbnailStudio.h"
#include "platform/render/gl/GlDriverCall.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/UiModule.h"

namespace ragbox {

bool WindowModule::install(Engine& engine, const AppOptions& options) {
    RenderModule& scene = RenderModule::install(engine);
    bool wantScreenshot = !options.screenshot.empty();
    // Success here does not mean that a WindowModule exists: such a run has the render module
    // alone.
    if (options.headless && !wantScreenshot) return true;
    WindowOptions windowOptions;
    windowOptions.offscreen = options.headless;
    windowOptions.width = engine.screen().width();
    windowOptions.height = engine.screen().height();
    // Only the quality level's vsync counts at opening; the player's own switch joins in at the
    // first followWindow().
    windowOptions.vSync = engine.services().get<QualitySettings>().current().vSync;
    std::string error;
    std::unique_ptr<Window> window = Window::open(windowOptions, error);
    if (!window) {
        engine.log().error(error);
        return false;
    }
    auto& module = engine.addModule(std::make_unique<WindowModule>(engine, std::move(window)));
    // Added after the window so that it is destroyed while the GL context still exists.
    auto& renderer = engine.addModule(std::make_unique<GlRenderer>(scene));
    // A headless run draws only the frame its screenshot keeps (App turns drawing on).
    renderer.setDrawing(!options.headless);
    module.setRenderer(renderer);
    return true;
}

WindowModule::WindowModule(Engine& engine, std::unique_ptr<Window> window)
    : engine_(engine), window_(std::move(window)) {
    // The SDL2 and OpenGL3 back ends attach to the current ImGui context, so it is created before
    // them.
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Keeps ImGui from writing its window layout to an imgui.ini in the working directory.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window_->sdlWindow(), window_->glContext());
#ifdef __EMSCRIPTEN__
    ImGui_ImplOpenGL3_Init("#version 300 es");
#else
    ImGui_ImplOpenGL3_Init("#version 330 core");
#endif
}

WindowModule::~WindowModule() {
    // A frame that render() opened may never have reached endFrame(); it is closed without being
    // drawn. The back ends then go before the ImGui context they belong to, and window_, a member,
    // is destroyed only after this body, so GL is still there for them.
    if (guiFrameOpen_) ImGui::EndFrame();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void WindowModule::followWindowSize() {
    const SettingsStore& store = engine_.settings();
    const std::string wanted = store.getString(PlayerSettings::kWindowSize);
    // Compares the stored text with the text last applied, not with the window's real size. The
    // text is remembered even when windowSize() rejects it, so an unusable value is tried once,
    // not every frame.
    if (wanted == appliedWindowSize_) return;
    appliedWindowSize_ = wanted;
    int width = 0, height = 0;
    if (PlayerSettings::windowSize(store, width, height)) window_->setSize(width, height);
}

void WindowModule::followWindow() {
    // The order matters: the stored size goes in first, because during fullscreen it only changes
    // the size to go back to, and the size is read last so the screen gets the result in the same
    // frame. Offscreen, the engine's screen size is left alone.
    if (!window_->offscreen()) {
        followWindowSize();
        window_->setFullscreen(engine_.screen().fullScreen());
        window_->setVSync(engine_.services().get<QualitySettings>().current().vSync &&
                          PlayerSettings::flag(engine_.settings(), PlayerSettings::kVSync, true));
        int width = 0, height = 0;
        window_->size(width, height);
        engine_.screen().setSize(width, height);
    }
    // The renderer works in drawable pixels, which can differ from the screen coordinates passed
    // to the engine's screen above. The comparison comes before setOutputSize() so that a change
    // is logged once.
    int drawWidth = 0, drawHeight = 0;
    window_->drawableSize(drawWidth, drawHeight);
    if (drawWidth != renderer_->outputWidth() || drawHeight != renderer_->outputHeight()) {
        engine_.log().info("window: " + std::to_string(drawWidth) + " x " +
                           std::to_string(drawHeight) + " pixels" +
                           (window_->fullscreen() ? ", fullscreen" : ""));
    }
    renderer_->setOutputSize(drawWidth, drawHeight);
}

void WindowModule::connectUi() {
    auto* ui = engine_.module<UiModule>();
    // Called every frame, since the UI module may be absent at first; the flag makes the resolver
    // be set only once.
    if (uiConnected_ || !ui) return;
    uiConnected_ = true;
    // The resolver holds raw pointers to these objects, so they must outlive its last call. The
    // set of missing names is shared, so copies of the function keep one list.
    GlRenderer* renderer = renderer_;
    RenderAssets* assets = &engine_.services().get<RenderAssets>();
    Log* log = &engine_.log();
    // Sprites are asked for every frame: a missing one is reported once, not sixty times a second.
    auto missing = std::make_shared<std::set<std::string>>();
    ThumbnailStudio* studio = &engine_.services().get<ThumbnailStudio>();
    ui->setSpriteResolver(
        [renderer, assets, log, missing, studio](const std::string& sprite) -> std::uint64_t {
            // An id of 0 stands for no picture. A name that failed once is answered here, before
            // the studio or the files are asked again.
            if (sprite.empty() || missing->count(sprite)) return 0;
            // Pictures the engine drew itself (menu thumbnails) before files of that name.
            if (std::shared_ptr<Texture2D> drawn = studio->texture(sprite))
                return renderer->textureId(drawn);
            std::string error;
            std::shared_ptr<Texture2D> texture = assets->findTexture(sprite, error);
            if (!texture) {
                missing->insert(sprite);
                log->error("sprite '" + sprite + "': " + error);
                return 0;
            }
            return renderer->textureId(texture);
        });
}

void WindowModule::render() {
    // The window is resized before the back ends start their frame, so ImGui lays out for the new
    // size.
    followWindow();
    connectUi();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    guiFrameOpen_ = true;
}

void WindowModule::drawUi() {
    // Render() also ends the ImGui frame, so it runs even when drawing is off; otherwise the next
    // NewFrame() would find a frame still open.
    ImGui::Render();
    guiFrameOpen_ = false;
    if (!renderer_->drawing()) return;
    // The UI goes into the renderer's image rather than the window's back buffer, so that
    // screenshots contain it.
    glBindFramebuffer(GL_FRAMEBUFFER, renderer_->outputFramebuffer());
    {
        GlDriverCall draw;
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void WindowModule::present() {
    if (!renderer_->drawing()) return;
    if (window_->offscreen()) {
        // Nothing is shown, but the frame is finished as a swap finishes it, so offscreen runs
        // (benchmarks among them) pace their frames as a window does rather than queueing
        // them in the driver.
        GlDriverCall finish;
        glFinish();
        return;
    }
    int width = 0, height = 0;
    // Read again instead of reusing the output size: if the window changed since followWindow(),
    // the blit scales the image to fit. With equal sizes it copies pixel for pixel.
    window_->drawableSize(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, renderer_->outputFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    {
        GlDriverCall blit;
        glBlitFramebuffer(0, 0, renderer_->outputWidth(), renderer_->outputHeight(), 0, 0, width,
                          height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    window_->swap();
}

void WindowModule::endFrame() {
    // Without a render() before it there is no ImGui frame to finish, and nothing is drawn or
    // shown.
    if (!guiFrameOpen_) return;
    drawUi();
    if (!screenshotPath_.empty()) {
        std::string error;
        if (saveScreenshot(screenshotPath_, error))
            engine_.log().info("screenshot saved to " + screenshotPath_);
        else
            engine_.log().error(error);
        // Cleared after a failure too, so one request makes one attempt and not one per frame.
        screenshotPath_.clear();
    }
    present();
}

bool WindowModule::saveScreenshot(const std::string& path, std::string& error) {
    return renderer_->saveScreenshot(path, error);
}

}  // namespace ragbox
