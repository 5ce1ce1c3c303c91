// The gizmo pass: only enabled drawers on active objects draw, each starts from the default
// colour, the view's camera is current while they draw and the previous one afterwards, and
// a frame of play never draws gizmos.
#include "RenderFixture.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/GizmoDrawer.h"
#include "platform/render/GizmoPass.h"
#include "platform/render/Gizmos.h"

namespace ragbox::test {
namespace {

/// Draws one line from the origin to its object, in `tint` when set, and remembers the
/// camera that was current.
class GizmoProbe : public Component, public GizmoDrawer {
public:
    bool tinted = false;
    Camera* seen = nullptr;
    int draws = 0;

    void onDrawGizmos(Gizmos& gizmos) override {
        ++draws;
        seen = Camera::current(engine());
        if (tinted) gizmos.color = Color{1, 0, 0, 1};
        gizmos.drawLine(Vector3(0), transform().position());
    }
    static void describe(TypeBuilder<GizmoProbe>&) {}
};

class RenderGizmoPass : public RenderFixture {
protected:
    RenderGizmoPass() { registerType<GizmoProbe, Component>("GizmoProbe"); }
    GizmoProbe& probe(const char* name, const Vector3& position) {
        GameObject& object = engine.scene().createObject(name);
        object.transform().setPosition(position);
        return *object.addComponent<GizmoProbe>();
    }
};

TEST_F(RenderGizmoPass, EnabledDrawersOnActiveObjectsDrawInHierarchyOrder) {
    GizmoProbe& red = probe("Red", Vector3(1, 0, 0));
    red.tinted = true;
    GizmoProbe& plain = probe("Plain", Vector3(2, 0, 0));
    probe("Hidden", Vector3(3, 0, 0)).gameObject().setActive(false);
    probe("Off", Vector3(4, 0, 0)).setEnabled(false);
    frame();
    std::vector<GizmoLine> lines = GizmoPass::run(engine, nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].to, Vector3(1, 0, 0));
    EXPECT_EQ(lines[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(lines[1].to, Vector3(2, 0, 0));
    EXPECT_EQ(lines[1].color, (Color{1, 1, 1, 1}));  // the red of the drawer before is not kept
    EXPECT_EQ(plain.draws, 1);
}

TEST_F(RenderGizmoPass, ViewCameraIsCurrentOnlyDuringThePass) {
    Camera& view = makeCamera(Vector3(0, 0, -5));
    Camera& other = makeCamera(Vector3(0, 0, 5), Vector3(0), "Untagged");
    GizmoProbe& p = probe("Probe", Vector3(1, 0, 0));
    frame();
    module->setCurrentCamera(&other);
    GizmoPass::run(engine, &view);
    EXPECT_EQ(p.seen, &view);
    EXPECT_EQ(Camera::current(engine), &other);
    GizmoPass::run(engine, nullptr);
    EXPECT_EQ(p.seen, nullptr);
}

TEST_F(RenderGizmoPass, FramesOfPlayNeverDraw) {
    GizmoProbe& p = probe("Probe", Vector3(1, 0, 0));
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(p.draws, 0);
}

}  // namespace
}  // namespace ragbox::test
