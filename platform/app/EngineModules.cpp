#include "platform/app/EngineModules.h"

#include "platform/animation/AnimationModule.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/app/AppOptions.h"
#include "platform/app/WindowModule.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/Engine.h"
#include "platform/effects/EffectTypes.h"
#include "platform/input/InputDevices.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiTypes.h"

namespace ragbox {

bool installEngineModules(Engine& engine, const AppOptions& options) {
    // Physics (the Bullet world, stepped in every physics tick) and navigation (agents walked
    // after the late frame ticks, on a mesh built from the static colliders at scene load).
    PhysicsWorld::install(engine);
    Navigation::install(engine);
    // Rendering: cameras, visibility and particles always; the window (or, for --headless
    // --screenshot, an offscreen GL context) with the GL renderer and ImGui when drawing.
    if (!WindowModule::install(engine, options)) return false;
    // UI: after the window's module, so that its GUI hooks run inside the ImGui frame. The
    // game's screens are laid out for 720 rows and scaled to every other height.
    installUiModule(engine).setReferenceHeight(UiModule::kGameReferenceHeight);
    // Audio: mixed at the end of every frame; the SDL device only when there is a window.
    registerAudioTypes();
    AudioModuleOptions audio{.openDevice = !options.headless};
    engine.addModule(std::make_unique<AudioModule>(engine, audio));
    // Animation (after the late ticks) and the camera effect components; the input devices:
    // bindings, SDL events from the window loop, and the on-screen touch controls, added
    // after the scripted input so that scripted touches work those controls too.
    registerAnimationTypes();
    registerEffectTypes();
    engine.addModule(std::make_unique<AnimationModule>(engine));
    InputDevices::install(engine, !options.headless);
    return true;
}

}  // namespace ragbox
