#pragma once
// One headless run of the game as the `ragbox` command makes it: every engine module, the
// game's types, a settings database (":memory:" unless a file is given) and frames of 1/60 s,
// with scripted input and fingers through the real input facade (the installed on-screen
// controls included) and helpers to find objects and read the log.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "game/control/FirstPersonController.h"
#include "platform/app/AppOptions.h"
#include "platform/app/EngineModules.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/QueuedInputSource.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/math/Rotation.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiRect.h"
#include "tests/support/HeadlessGame.h"

namespace ragbox::test {

class LevelRun : public HeadlessGame {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit LevelRun(const std::string& settingsPath = ":memory:")
        : HeadlessGame(quietOptions(7), kFrame) {
        // Ahead of the installed on-screen controls, as the window's event pump is.
        fingers = &engine.input().addSource(std::make_unique<QueuedInputSource>()).pending();
        registerGameTypes();
        AppOptions app;
        app.headless = true;
        installEngineModules(engine, app);
        auto opened = SettingsStore::open(settingsPath, engine.log());
        EXPECT_EQ(opened.problem, "") << settingsPath;
        engine.setSettings(std::move(opened.store));
    }

    /// Sets the player's look (yaw on the body, pitch on the camera) towards `point`; the view
    /// turns there in the next frames.
    void aimAt(const Vector3& point) {
        Vector3 d = point - at("FPSController/MainCamera").transform().position();
        float yaw = std::atan2(d.x, d.z) * 57.29578f;
        float pitch = std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 57.29578f;
        MouseLook& look = component<FirstPersonController>("FPSController").m_MouseLook;
        look.m_CharacterTargetRot = rotation::fromEuler(Vector3(0, yaw, 0));
        look.m_CameraTargetRot = rotation::fromEuler(Vector3(pitch, 0, 0));
    }

    /// The yard with the knife in hand: it reaches nothing from the start, so no press there
    /// shoots or moves anything.
    void openYardWithKnife() {
        engine.loadScene("sandbox");
        frames(2);
        for (int i = 0; i < 2; ++i) {
            input("key tap up");
            frames(2);
        }
        ASSERT_TRUE(at("WeaponHolder/Weapons/Knife").activeSelf());
    }

    /// Plays script `lines` (without their "@frame" column) in the next frame.
    void input(const std::string& lines) {
        std::string text;
        const std::string frame = "@" + std::to_string(engine.time().frameCount() + 1) + " ";
        std::istringstream in(lines);
        for (std::string line; std::getline(in, line);) text += frame + line + "\n";
        auto loaded = ScriptedInputSource::fromString(text, "level.input", engine.log());
        ASSERT_TRUE(loaded.source) << loaded.error;
        engine.input().addSource(std::move(loaded.source));
    }

    /// A left click on the centre of the UI object at `path`: the pointer moves there, presses
    /// and lets go, over three frames.
    void click(const std::string& path) {
        const Vector2 screen = engine.module<UiModule>()->screenSize();
        const UiScreenRect rect = layoutRectOf(at(path), screen);
        std::ostringstream move;
        move << "pointer move " << rect.x + rect.width / 2 << " " << rect.y + rect.height / 2;
        input(move.str());
        frames(1);
        input("pointer tap 0");
        frames(2);
    }

    /// Error lines of the log, in order.
    std::vector<std::string> errors() { return logLines(Log::Level::Error); }

    /// Where tests put fingers on the screen (pixels, origin bottom left).
    InputFrame* fingers = nullptr;
};

}  // namespace ragbox::test
