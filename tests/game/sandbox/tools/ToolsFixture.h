#pragma once
// The sandbox yard run headless as the ragbox command runs it, with the knife in hand (it
// reaches nothing, so no press below shoots), for the spawn menu, the undo history and the
// physics tools.
#include <string>

#include "../../level/LevelRun.h"
#include "game/sandbox/SpawnMenu.h"
#include "game/sandbox/SpawnPlacement.h"
#include "game/sandbox/UndoHistory.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace ragbox::test {

class SandboxToolsRun : public ::testing::Test {
protected:
    void SetUp() override {
        run.openYardWithKnife();
        if (HasFatalFailure()) return;
        menu = &run.component<SpawnMenu>("SpawnMenu");
        history = &run.component<UndoHistory>("UndoHistory");
    }
    Transform& view() { return run.at("FPSController/MainCamera").transform(); }
    Vector3 eye() { return view().position(); }
    /// A point on the yard's grass `ahead` metres in front of the start, `aside` to the right.
    Vector3 ground(float ahead, float aside = 0) {
        const Vector3 e = eye();
        return Vector3(e.x - aside, 0, e.z - ahead);  // the player starts facing -z
    }
    void aimAt(const Vector3& point) {
        run.aimAt(point);
        run.frames(3);
    }
    /// Where the crosshair's ray meets the yard, within the placement's reach.
    Vector3 crosshairPoint() {
        RaycastHit hit;
        if (!Physics::raycast(run.engine, eye(), view().forward(), hit, SpawnPlacement::kReach))
            throw std::runtime_error("the crosshair points at nothing within reach");
        return hit.point;
    }
    /// A copy of `templateName` placed where the view points, as the spawn menu places it.
    GameObject& place(const std::string& templateName, const Vector3& at) {
        aimAt(at);
        GameObject* placed =
            SpawnPlacement::place(run.engine, run.engine.templates().get(templateName),
                                  run.component<Camera>("FPSController/MainCamera"));
        if (!placed) throw std::runtime_error("nothing placed at the aim");
        run.frames(2);
        return *placed;
    }

    LevelRun run;
    SpawnMenu* menu = nullptr;
    UndoHistory* history = nullptr;
};

}  // namespace ragbox::test
