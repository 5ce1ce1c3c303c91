// Every screen of the game, from the first-run form through the HUD to the pause menu, its
// panels and the spawn menu, laid out headless on screens 412 to 1080 rows tall and 16:9 to
// 21:9 wide: all that is drawn lies inside the screen, and the pointer at the drawn centre of
// each of the screen's controls is over that control (layout, drawing and hit tests agree at
// every scale). At 720 rows the UI is laid out pixel for pixel.
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "LevelRun.h"
#include "game/control/FirstPersonController.h"
#include "game/meta/PauseMenu.h"
#include "game/sandbox/HelpOverlay.h"
#include "game/sandbox/SpawnMenu.h"
#include "platform/app/App.h"
#include "platform/core/Screen.h"
#include "platform/ui/Selectable.h"

namespace ragbox::test {
namespace {

struct GameScreen {
    const char* name;
    std::function<void(LevelRun&)> open;
    /// The objects whose controls make up the screen (the topmost panel, or the HUD's parts).
    std::vector<std::string> roots;
};

struct ScreenSize {
    float width, height;
};

std::ostream& operator<<(std::ostream& out, const ScreenSize& size) {
    return out << size.width << " x " << size.height;
}

// The sandbox with the cursor free, as Escape leaves it, so that the pointer's position counts.
void openYard(LevelRun& run) {
    run.engine.loadScene("sandbox");
    run.frames(2);
    run.component<FirstPersonController>("FPSController").m_MouseLook.m_cursorIsLocked = false;
    run.engine.input().setCursorLockState(CursorLockMode::None);
    run.frames(1);
}

void openPauseMenu(LevelRun& run) {
    openYard(run);
    run.component<PauseMenu>("PauseMenu").Open();
    run.frames(1);
}

std::vector<GameScreen> screens() {
    return {
        {"first-run form",
         [](LevelRun& run) {
             run.engine.loadScene(App::kFirstScene);
             run.frames(2);
         },
         {"Canvas/Agreement"}},
        {"menu",
         [](LevelRun& run) {
             run.engine.loadScene("menu");
             run.frames(2);
         },
         {"Canvas"}},
        {"shop",
         [](LevelRun& run) {
             run.engine.loadScene("shop");
             run.frames(2);
         },
         {"Canvas"}},
        {"HUD", openYard, {"PauseMenu/PauseButton", "Help", "SandboxTools", "InspectorPanel/Bar"}},
        {"pause menu", openPauseMenu, {"PauseMenu/Panel"}},
        {"saved games",
         [](LevelRun& run) {
             openPauseMenu(run);
             run.click("PauseMenu/Panel/Saves");
         },
         {"PauseMenu/Panel/SavesPanel"}},
        {"settings",
         [](LevelRun& run) {
             openPauseMenu(run);
             run.click("PauseMenu/Panel/Settings");
         },
         {"PauseMenu/Panel/GameSettings"}},
        {"spawn menu",
         [](LevelRun& run) {
             openYard(run);
             run.component<SpawnMenu>("SpawnMenu").Open();
             run.frames(1);
         },
         {"SpawnMenu/SpawnPanel"}},
        {"help",
         [](LevelRun& run) {
             openYard(run);
             run.component<HelpOverlay>("Help").Toggle();
             run.frames(1);
         },
         {"Help/Panel"}},
        {"inspector",
         [](LevelRun& run) {
             openYard(run);
             run.click("InspectorPanel/Bar/Toggle");
         },
         {"InspectorPanel/Panel"}},
        {"clear question",
         [](LevelRun& run) {
             openYard(run);
             run.click("SandboxTools/ClearButton");
         },
         {"SandboxTools/ClearQuestion"}},
    };
}

bool insideScreen(const UiScreenRect& r, Vector2 screen) {
    constexpr float kRounding = 1e-3f;
    return r.x >= -kRounding && r.y >= -kRounding && r.x + r.width <= screen.x + kRounding &&
           r.y + r.height <= screen.y + kRounding;
}

Vector2 centreOf(const UiScreenRect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

class UiScale : public ::testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        screen = {GetParam().width, GetParam().height};
        run.engine.screen().setSize(int(screen.x), int(screen.y));
    }

    UiModule& ui() { return *run.engine.module<UiModule>(); }

    /// The active controls that take presses under the screen's roots, less the backdrops
    /// (a panel that takes the presses around the controls drawn on it).
    std::vector<Selectable*> controlsOf(const GameScreen& shown) {
        std::vector<Selectable*> all;
        for (const std::string& path : shown.roots) {
            const Transform& root = run.at(path).transform();
            for (GameObject* object : run.scene().objectsInHierarchyOrder()) {
                Selectable* control = object->getComponent<Selectable>();
                if (!control || !control->isActiveAndEnabled() || !control->isInteractable())
                    continue;
                if (&object->transform() == &root || object->transform().isChildOf(root))
                    all.push_back(control);
            }
        }
        std::vector<Selectable*> out;
        for (Selectable* control : all) {
            const Transform& own = control->transform();
            const bool backdrop = std::any_of(all.begin(), all.end(), [&](Selectable* other) {
                return other->transform().isChildOf(own);
            });
            if (!backdrop) out.push_back(control);
        }
        return out;
    }

    /// The first rectangle this frame draws for `object`, if it draws.
    const UiScreenRect* drawnRect(const GameObject& object) {
        for (const UiDrawCommand& command : ui().drawList()) {
            if (command.source == object.id()) return &command.rect;
        }
        return nullptr;
    }

    /// The object that drew `command`, by path, or its text when no object did.
    std::string sourceName(const UiDrawCommand& command) {
        for (GameObject* object : run.scene().objectsInHierarchyOrder()) {
            if (object->id() == command.source) return object->path();
        }
        return command.text;
    }

    /// The control under the pointer once it rests at `point` for a frame.
    Selectable* hoveredAt(Vector2 point) {
        std::ostringstream move;
        move << "pointer move " << point.x << " " << point.y;
        run.input(move.str());
        run.frames(1);
        return ui().hoveredControl();
    }

    Vector2 screen;
    LevelRun run;
};

TEST_P(UiScale, EveryScreenFitsAndItsControlsTakeThePointerWhereTheyAreDrawn) {
    for (const GameScreen& shown : screens()) {
        SCOPED_TRACE(std::string(shown.name));
        shown.open(run);
        ASSERT_EQ(run.errors(), std::vector<std::string>{});
        std::ostringstream outside;
        for (const UiDrawCommand& command : ui().drawList()) {
            if (insideScreen(command.rect, screen)) continue;
            outside << sourceName(command) << "; ";
        }
        EXPECT_EQ(outside.str(), "") << "drawn outside the screen at " << GetParam();
        const std::vector<Selectable*> controls = controlsOf(shown);
        EXPECT_FALSE(controls.empty());
        for (Selectable* control : controls) {
            const std::string path = control->gameObject().path();
            const UiScreenRect* drawn = drawnRect(control->gameObject());
            if (!drawn) {
                ADD_FAILURE() << path << " is not drawn at " << GetParam();
                continue;
            }
            EXPECT_EQ(hoveredAt(centreOf(*drawn)), control) << path << " at " << GetParam();
        }
    }
}

// Short phone screens sideways, a 540-row window and the desktop's 720 and 1080 rows, each from
// 16:9 to 21:9.
INSTANTIATE_TEST_SUITE_P(ShortToTall, UiScale,
                         ::testing::Values(ScreenSize{732, 412}, ScreenSize{915, 412},
                                           ScreenSize{961, 412}, ScreenSize{960, 540},
                                           ScreenSize{1260, 540}, ScreenSize{1280, 720},
                                           ScreenSize{1680, 720}, ScreenSize{1920, 1080},
                                           ScreenSize{2520, 1080}));

}  // namespace
}  // namespace ragbox::test
