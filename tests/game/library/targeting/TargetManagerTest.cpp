// The target panel: the label's text in the current number format, the screen rectangle of
// a renderer, the panel following what the camera looks at, staying on the last target when
// the view turns to the sky, and parking off-screen behind the camera or with no target.
#include <locale>

#include "TargetingFixture.h"
#include "game/library/targeting/TargetManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace ragbox::test {
namespace {

/// A comma for the decimal point, as a German or French player's device writes numbers.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

/// Puts `locale` in force as the global locale for one scope.
class GlobalLocale {
public:
    explicit GlobalLocale(const std::locale& locale) : previous_(std::locale::global(locale)) {}
    ~GlobalLocale() { std::locale::global(previous_); }

private:
    std::locale previous_;
};

/// The main camera at the origin looking along +Z, and a panel with its text on a canvas.
class LibraryTargetingPanel : public TargetingFixture {
protected:
    LibraryTargetingPanel() {
        camera = &mainCamera(Vector3(0));
        GameObject& canvas = scene().createObject("Canvas");
        canvas.addComponent<Canvas>();
        GameObject& panelObject = scene().createObject("Panel", &canvas.transform());
        panel = panelObject.addComponent<UiRect>();
        info = panelObject.addComponent<Text>();
        manager = panelObject.addComponent<TargetManager>();
        manager->targetInfo = *info;
    }
    Vector2 panelAt() const { return panel->screenPosition(); }
    bool parked() const { return panelAt() == Vector2(TargetManager::kParked); }
    void look(const Vector3& euler) { camera->transform().setRotation(rotation::fromEuler(euler)); }

    // A unit cube 5 ahead: its near face, 4.5 away, spans 0.5 × (360 / tan 30°) / 4.5 pixels
    // either side of the centre of a 1280 × 720 view with a 60° field of view.
    static constexpr float kHalfNearFace = 0.5f * 623.53829f / 4.5f;

    Camera* camera = nullptr;
    UiRect* panel = nullptr;
    Text* info = nullptr;
    TargetManager* manager = nullptr;
};

TEST_F(LibraryTargetingPanel, LabelsGiveNameFixedPositionAndDistance) {
    const struct {
        const char* name;
        Vector3 at, eye;
        bool comma;
        const char* text;
    } cases[] = {
        {"Crate", {1, 2.5f, -3}, {1, 2.5f, -8}, false, "Crate\nX:1.0 Y:2.5 Z:-3.0\nDistance: 5.00"},
        {"Barrel",
         {0.26f, -1.06f, 12.96f},
         {0, 0, 0},
         false,
         "Barrel\nX:0.3 Y:-1.1 Z:13.0\nDistance: 13.01"},
        {"Far", {1234.56f, 0, 0}, {0, 0, 0}, false, "Far\nX:1234.6 Y:0.0 Z:0.0\nDistance: 1234.56"},
        {"Crate", {1, 2.5f, -3}, {1, 2.5f, -8}, true, "Crate\nX:1,0 Y:2,5 Z:-3,0\nDistance: 5,00"},
    };
    for (const auto& c : cases) {
        GameObject& object = scene().createObject(c.name);
        object.transform().setPosition(c.at);
        camera->transform().setPosition(c.eye);
        std::locale locale = c.comma ? std::locale(std::locale::classic(), new CommaDecimals)
                                     : std::locale::classic();
        GlobalLocale scope(locale);
        EXPECT_EQ(TargetManager::describeTarget(object.transform(), *camera), c.text);
    }
}

TEST_F(LibraryTargetingPanel, ScreenRectangleEnclosesTheRendererBounds) {
    GameObject& crate = box("Crate", Vector3(0, 0, 5));
    UiScreenRect r = manager->GUIRectWithObject(crate.transform());
    EXPECT_NEAR(r.x, 640 - kHalfNearFace, 0.05f);
    EXPECT_NEAR(r.y, 360 - kHalfNearFace, 0.05f);
    EXPECT_NEAR(r.width, 2 * kHalfNearFace, 0.1f);
    EXPECT_NEAR(r.height, 2 * kHalfNearFace, 0.1f);
}

TEST_F(LibraryTargetingPanel, PanelFramesWhatTheCameraLooksAt) {
    GameObject& crate = box("Crate", Vector3(0, 0, 5));
    manager->scaleMultiplier = 2;
    steps();
    EXPECT_EQ(manager->target.get(), &crate.transform());
    EXPECT_NEAR(panelAt().x, 640, 1e-3f);
    EXPECT_NEAR(panelAt().y, 360, 1e-3f);
    EXPECT_NEAR(panel->size().x, 4 * kHalfNearFace, 0.2f);
    EXPECT_NEAR(panel->size().y, 4 * kHalfNearFace, 0.2f);
    EXPECT_EQ(info->text, "Crate\nX:0.0 Y:0.0 Z:5.0\nDistance: 5.00");
}

TEST_F(LibraryTargetingPanel, NothingEverLookedAtKeepsThePanelParked) {
    box("Crate", Vector3(0, 0, -5));  // behind the camera
    steps(3);
    EXPECT_EQ(manager->target.get(), nullptr);
    EXPECT_TRUE(parked());
}

TEST_F(LibraryTargetingPanel, LastTargetStaysUntilItFallsBehindTheCamera) {
    GameObject& crate = box("Crate", Vector3(0, 0, 5));
    steps(2);
    look({-30, 0, 0});  // up at the empty sky: the crate is still ahead, below the centre
    steps();
    EXPECT_EQ(manager->target.get(), &crate.transform());
    EXPECT_FALSE(parked());
    EXPECT_LT(panelAt().y, 360);
    look({0, 180, 0});
    steps();
    EXPECT_EQ(manager->target.get(), &crate.transform());
    EXPECT_TRUE(parked());
    look({0, 0, 0});
    steps();
    EXPECT_FALSE(parked());
}

TEST_F(LibraryTargetingPanel, NewTargetReplacesTheOldOneAndADestroyedOneParks) {
    box("Crate", Vector3(0, 0, 5));
    GameObject& barrel = box("Barrel", Vector3(5, 0, 5));
    steps(2);
    look({0, 45, 0});
    steps();
    EXPECT_EQ(manager->target.get(), &barrel.transform());
    EXPECT_EQ(info->text.substr(0, 7), "Barrel\n");
    scene().destroy(barrel);
    look({0, 90, 0});  // nothing there: the destroyed barrel is not replaced
    steps(2);
    EXPECT_EQ(manager->target.get(), nullptr);
    EXPECT_TRUE(parked());
}

TEST_F(LibraryTargetingPanel, TargetIsTheBodyAndTheMaskFilters) {
    GameObject& cart = box("Cart", Vector3(0, 0, 8));
    cart.getComponent<Collider>()->setEnabled(false);
    cart.addComponent<Rigidbody>()->setIsKinematic(true);
    GameObject& side = scene().createObject("Side", &cart.transform());
    side.transform().setLocalPosition(Vector3(0, 0, -0.5f));
    side.addComponent<BoxCollider>()->setSize(Vector3(1, 1, 0.1f));
    GameObject& screen = box("Screen", Vector3(0, 0, 3), Vector3(2, 2, 0.1f));
    screen.setLayer(8);
    manager->targetMask = LayerMask{~(1 << 8)};
    steps(2);
    EXPECT_EQ(manager->target.get(), &cart.transform());
}

TEST_F(LibraryTargetingPanel, PanelWithoutUiRectIsReported) {
    auto& bare = behaviourAt<TargetManager>("Bare", Vector3(0));
    steps();
    EXPECT_EQ(bare.rectTransform.get(), nullptr);
    EXPECT_TRUE(loggedError("TargetManager on 'Bare': missing reference 'rectTransform'"));
}

TEST_F(LibraryTargetingPanel, MissingTextIsReportedAndNothingIsTargetedWithoutACamera) {
    box("Crate", Vector3(0, 0, 5));
    manager->targetInfo = nullptr;
    steps(2);
    EXPECT_TRUE(loggedError("missing reference 'targetInfo'"));
    scene().destroy(camera->gameObject());
    steps(2);
    EXPECT_TRUE(loggedError("missing reference 'main camera'"));
}

}  // namespace
}  // namespace ragbox::test
