// Head bob follows its curve at a rate set by speed; the jump bob dips and comes back;
// scenes set the tuning of all three effects as members of one field.
#include "EffectsFixture.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/LoadError.h"

namespace ragbox::test {
namespace {

using CameraBob = EffectsTest;

TEST_F(CameraBob, HeadBobCyclesAtSpeedOverInterval) {
    CurveControlledBob& bob = owner->m_HeadBob;
    bob.HorizontalBobRange = 0.1f;
    bob.VerticalBobRange = 0.05f;
    bob.VerticaltoHorizontalRatio = 2;
    bob.Setup(cameraObject->transform(), 2.0f);  // 2 units of travel per cycle
    owner->bobSpeed = 4;
    frames(50, 0.02f);  // one physics tick of the default 0.02 s step per frame
    std::vector<Vector3> offsets;
    for (const Vector3& p : owner->bobbed) offsets.push_back(p - Vector3(0, 1.6f, 0));
    ASSERT_GE(offsets.size(), 26u);
    // Speed 4 over an interval of 2 is 2 cycles a second: 25 ticks of 0.02 s make a cycle.
    EXPECT_NEAR(offsets[0].x, 0, 1e-5f);
    EXPECT_NEAR(offsets[6].x, 0.1f * 0.998f, 0.01f);  // a quarter cycle: the curve's crest
    EXPECT_NEAR(offsets[19].x, -0.1f * 0.998f, 0.01f);
    EXPECT_NEAR(offsets[25].x, 0, 1e-4f);              // a whole cycle: back in the middle
    EXPECT_NEAR(offsets[3].y, 0.05f * 0.998f, 0.01f);  // vertical runs twice as fast
    for (const Vector3& o : offsets) EXPECT_EQ(o.z, 0.0f);

    Vector3 before = bob.DoHeadBob(0);
    EXPECT_EQ(bob.DoHeadBob(0), before) << "standing still holds the phase";
}

TEST_F(CameraBob, JumpBobDipsAndReturnsToZero) {
    owner->m_JumpBob.BobDuration = 0.1f;
    owner->m_JumpBob.BobAmount = 0.2f;
    owner->Land();
    float deepest = 0;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        deepest = std::max(deepest, owner->m_JumpBob.Offset());
        if (i == 2) {
            EXPECT_NEAR(owner->m_JumpBob.Offset(), 0.2f * 3 / 6, 0.01f);
        }
    }
    EXPECT_FLOAT_EQ(deepest, 0.2f);
    EXPECT_EQ(owner->m_JumpBob.Offset(), 0.0f);
}

TEST_F(CameraBob, SceneSetsTheTuningAsMembers) {
    Json value = Json::parse(R"({"m_FovKick": {"FOVIncrease": 5, "IncreaseCurve": [[0, 0], [1, 2]]},
                                 "m_HeadBob": {"VerticaltoHorizontalRatio": 2},
                                 "m_JumpBob": {"BobAmount": 0.3}})");
    const TypeInfo& type = owner->type();
    LoadContext ctx("scene.json");
    for (auto& [name, j] : value.items()) type.findField(name)->load(*owner, j, ctx);
    EXPECT_EQ(owner->m_FovKick.FOVIncrease, 5.0f);
    EXPECT_EQ(owner->m_FovKick.TimeToIncrease, 1.0f) << "members left out keep their defaults";
    EXPECT_FLOAT_EQ(owner->m_FovKick.IncreaseCurve.evaluate(1), 2.0f);
    EXPECT_EQ(owner->m_HeadBob.VerticaltoHorizontalRatio, 2.0f);
    EXPECT_FLOAT_EQ(owner->m_JumpBob.BobAmount, 0.3f);
    Json saved = type.findField("m_JumpBob")->save(*owner);
    EXPECT_EQ(saved.size(), 2u);
    EXPECT_FLOAT_EQ(saved["BobDuration"].get<float>(), 0.2f);
    EXPECT_FLOAT_EQ(saved["BobAmount"].get<float>(), 0.3f);

    LoadContext bad("scene.json");
    auto scope = bad.enter("m_FovKick");
    try {
        type.findField("m_FovKick")->load(*owner, Json::parse(R"({"FOVIncrese": 5})"), bad);
        FAIL() << "a misspelt member loads";
    } catch (const LoadError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "scene.json: /m_FovKick/FOVIncrese: unknown member 'FOVIncrese'; expected one of "
                  "FOVIncrease, TimeToIncrease, TimeToDecrease, IncreaseCurve");
    }
}

}  // namespace
}  // namespace ragbox::test
