// The follower base finds the player, follows at the moment the scene picks, and the rig
// base finds its pivot and camera.
#include "EffectsFixture.h"
#include "platform/core/TypeBuilder.h"
#include "platform/effects/PivotBasedCameraRig.h"

namespace ragbox::test {
namespace {

/// Moves halfway to its target at each follow and records the time steps it was given.
class HalfwayRig : public PivotBasedCameraRig {
public:
    std::vector<float> steps;
    Transform* pivot() const { return m_Pivot.get(); }
    Transform* cam() const { return m_Cam.get(); }

protected:
    void FollowTarget(float deltaTime) override {
        steps.push_back(deltaTime);
        if (Transform* target = Target()) {
            transform().setPosition((transform().position() + target->position()) * 0.5f);
        }
    }
};

class EffectsFollower : public EffectsTest {
protected:
    EffectsFollower() {
        registerType<HalfwayRig, PivotBasedCameraRig>("TestHalfwayRig");
        player = &engine.scene().createObject("FPSController");
        player->setTag("Player");
        player->transform().setPosition({8, 0, 0});
        GameObject& rigObject = engine.scene().createObject("Rig");
        GameObject& pivot = engine.scene().createObject("Pivot", &rigObject.transform());
        GameObject& cam = engine.scene().createObject("Cam", &pivot.transform());
        cam.addComponent<Camera>();
        rig = rigObject.addComponent<HalfwayRig>();
    }
    GameObject* player = nullptr;
    HalfwayRig* rig = nullptr;
};

TEST_F(EffectsFollower, FindsThePlayerAndFollowsInTheLateTick) {
    ASSERT_NE(rig->pivot(), nullptr);
    EXPECT_EQ(rig->pivot()->gameObject().name(), "Pivot");
    EXPECT_EQ(rig->cam()->gameObject().name(), "Cam");
    frames(3, 0.01f);  // shorter than a physics step: late ticks only
    EXPECT_EQ(rig->Target(), &player->transform());
    ASSERT_EQ(rig->steps.size(), 3u);
    EXPECT_FLOAT_EQ(rig->steps[0], 0.01f);
    EXPECT_FLOAT_EQ(rig->transform().position().x, 7.0f);  // 4, 6, 7
}

TEST_F(EffectsFollower, UpdateMomentIsTheScenesChoice) {
    struct Case {
        FollowUpdateType type;
        size_t follows;
        float step;
    };
    // Five frames of 0.03 s: 7 physics ticks of 0.02 s (0.15 s), 5 late ticks.
    for (Case c : {Case{FollowUpdateType::FixedUpdate, 7, 0.02f},
                   Case{FollowUpdateType::LateUpdate, 5, 0.03f},
                   Case{FollowUpdateType::ManualUpdate, 3, 0.03f}}) {
        rig->m_UpdateType = c.type;
        rig->steps.clear();
        for (int i = 0; i < 5; ++i) {
            engine.frame(0.03f);
            if (i % 2 == 0) rig->ManualUpdate();
        }
        EXPECT_EQ(rig->steps.size(), c.follows) << int(c.type);
        if (!rig->steps.empty()) {
            EXPECT_FLOAT_EQ(rig->steps.back(), c.step);
        }
    }
}

TEST_F(EffectsFollower, LostTargetIsReplacedByThePlayer) {
    frames(1);  // the start step targets the player
    GameObject& other = engine.scene().createObject("Other");
    rig->SetTarget(&other.transform());
    frames(1);
    EXPECT_EQ(rig->Target(), &other.transform());
    other.setActive(false);
    frames(1);
    EXPECT_EQ(rig->Target(), &player->transform());
    rig->m_AutoTargetPlayer = false;
    engine.scene().destroy(*player);
    frames(2);
    EXPECT_EQ(rig->Target(), nullptr) << "without auto targeting the rig waits for a new target";
}

}  // namespace
}  // namespace ragbox::test
