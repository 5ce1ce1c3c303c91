// The showcase scene runs headless for 600 frames with every module and no error, and each
// behaviour in it leaves the mark a scene author expects to see.
#include "TargetingFixture.h"
#include "game/GameTypes.h"
#include "game/library/targeting/BallisticTargeting.h"
#include "game/library/targeting/ProjectLaser.h"
#include "game/library/targeting/RenderBallisticPath.h"
#include "game/library/targeting/TargetManager.h"
#include "platform/render/GizmoPass.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Text.h"

namespace ragbox::test {
namespace {

class LibraryTargetingShowcase : public TargetingFixture {
protected:
    LibraryTargetingShowcase() { registerGameTypes(); }
    bool shown(const std::string& path) { return at(path).getComponent<Renderer>()->enabled(); }
    static constexpr float kFrame = 1.0f / 60;
};

TEST_F(LibraryTargetingShowcase, RunsSixHundredFramesAndEveryBehaviourActs) {
    engine.loadScene("library-targeting");
    for (int i = 0; i < 600; ++i) engine.frame(kFrame);
    for (const Log::Line& line : log().lines()) {
        EXPECT_NE(line.level, Log::Level::Error) << line.text;
    }
    // The mortar's target is in reach: both HUD lines show and the barrels point up.
    EXPECT_TRUE(at("Canvas/MortarHudLow").activeSelf() && at("Canvas/MortarHudHigh").activeSelf());
    EXPECT_GT(at("Mortar/HighBarrel").transform().forward().y,
              at("Mortar/LowBarrel").transform().forward().y);
    EXPECT_GT(at("Mortar/LowBarrel").transform().forward().y, 0);
    // The arc comes down on the floor and the marker stands there.
    auto* arc = at("ArcLauncher").getComponent<RenderBallisticPath>();
    auto* line = at("ArcLauncher").getComponent<LineRenderer>();
    ASSERT_NE(arc->explosionDisplayInstance.get(), nullptr);
    EXPECT_TRUE(arc->explosionDisplayInstance->activeSelf());
    EXPECT_NEAR(line->getPosition(line->positionCount() - 1).y, 0, 1e-3f);
    // The panel frames the billboard the viewer looks at.
    EXPECT_EQ(at("Canvas/TargetPanel").getComponent<TargetManager>()->target.get(),
              &at("Billboard").transform());
    EXPECT_EQ(at("Canvas/TargetPanel").getComponent<Text>()->text.substr(0, 10), "Billboard\n");
    // The lead markers are ahead of the runner, which drifts along +X.
    Vector3 runner = at("Runner").transform().position();
    EXPECT_GT(at("LeadMarker").transform().position().x, runner.x + 0.5f);
    EXPECT_NEAR(at("VelocityMarker").transform().position().x, runner.x + 1.8f, 0.1f);
    // Fog of war: only the crate near the runner shows; line of sight: the wall hides one.
    EXPECT_TRUE(shown("FogCrate3"));
    EXPECT_FALSE(shown("FogCrate0"));
    EXPECT_TRUE(log().contains("Observed"));
    EXPECT_TRUE(shown("ShyInView"));
    EXPECT_FALSE(shown("ShyBehindWall"));
    // The laser dot sits on the wall in front of the pointer.
    GameObject* dot = at("LaserPointer").getComponent<ProjectLaser>()->laserInstance.get();
    ASSERT_NE(dot, nullptr);
    EXPECT_NEAR(dot->transform().position().z, 2 - 0.15f - 0.05f, 0.01f);
    // The position arrow is drawn in the gizmo pass: a shaft and two barbs.
    EXPECT_EQ(GizmoPass::run(engine, Camera::main(engine)).size(), 3u);
}

}  // namespace
}  // namespace ragbox::test
