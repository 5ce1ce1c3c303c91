// A group's mood: counting living members, the theme that starts once, and its two fades.
#include "BodyFixture.h"

namespace ragbox::test {
namespace {

// Drives a group through its members' start, anger and death and through its target's fall, then
// reads the member count, the theme's volume and the once-only flags. Members report to the group
// from their own ticks, so a change may reach its fade one frame later. The volume moves by a
// fixed step per frame, which lets the tests count frames.
class MoodTest : public BodyFixture {
protected:
    MoodTest()
        : target(buildHuman({.name = "Target", .position = Vector3(0, 0, 20)})),
          group(buildGroup(target.c())) {}

    Human member(const std::string& name, bool fighter = false) {
        return buildHuman({.name = name,
                           .position = Vector3(float(name.size()), 0, 0),
                           .fightBack = fighter,
                           .group = &group});
    }

    // Must stay declared before group: members are initialised in declaration order, and
    // buildGroup needs the target's Character.
    Human target;
    Mood& group;
};

TEST_F(MoodTest, MembersCountLivingStartedHumansOnly) {
    Human a = member("A");
    Human b = member("B");
    Human loner = buildHuman({.name = "Loner"});
    EXPECT_EQ(group.Members, 0);  // joined at the start step, not on creation
    frames(1);
    EXPECT_EQ(group.Members, 2);
    a.c().health = 0;
    // Extra frames after the death would expose a member that leaves again on every tick.
    frames(3);
    EXPECT_EQ(group.Members, 1);  // left once, at death
    loner.c().health = 0;
    frames(1);
    EXPECT_EQ(group.Members, 1);
}

TEST_F(MoodTest, ThemePlaysOnceWhenAMemberIsAngered) {
    Human a = member("A");
    frames(2);
    EXPECT_FALSE(group.AlreadyDone);
    EXPECT_FALSE(group.AS->isPlaying());
    a.c().Anger();
    frames(1);
    EXPECT_TRUE(group.Angered);
    EXPECT_TRUE(group.AlreadyDone);
    EXPECT_TRUE(group.AS->clip == group.Theme);
    EXPECT_TRUE(group.AS->isPlaying());
    // Stopped by hand, so that a second start would show up as playing.
    group.AS->stop();
    frames(3);
    EXPECT_FALSE(group.AS->isPlaying());  // once per group
}

TEST_F(MoodTest, AGroupWithoutThemeStaysSilent) {
    group.hasTheme = false;
    group.Angered = true;
    frames(2);
    EXPECT_FALSE(group.AlreadyDone);
    EXPECT_FALSE(group.AS->isPlaying());
}

TEST_F(MoodTest, ThemeFallsByAHundredthPerFrameOnceTheTargetIsARagdoll) {
    Human a = member("A");
    group.Angered = true;
    frames(1);
    target.c().BecomeRagDoll();
    frames(1);
    EXPECT_TRUE(group.TargetNeutralized);
    EXPECT_NEAR(group.AS->volume(), 0.99f, 1e-5);
    frames(1, 0.2f);  // per frame tick, not per second
    EXPECT_NEAR(group.AS->volume(), 0.98f, 1e-5);
    int more = 0;
    while (group.AS->volume() > 0 && more < 200) {
        frames(1);
        ++more;
    }
    // From 0.98 in steps of 0.01 takes 98 frames; repeated float subtraction may shift that by
    // one.
    EXPECT_NEAR(more, 98, 1);
    EXPECT_FALSE(group.AlreadyDone2);
    // The fade is marked finished in the tick after the one that brings the volume to zero.
    frames(1);
    EXPECT_TRUE(group.AlreadyDone2);
    EXPECT_TRUE(group.TargetNeutralized);  // never cleared
}

TEST_F(MoodTest, ThemeFadesSlowlyOnceTheLastMemberIsDead) {
    Human a = member("A");
    a.c().Anger();
    frames(1);
    ASSERT_TRUE(group.AlreadyDone);
    EXPECT_FLOAT_EQ(group.AS->volume(), 1);
    a.c().health = 0;
    frames(1);  // the death steps run in the member's tick, after the group's
    EXPECT_EQ(group.Members, 0);
    frames(10);
    EXPECT_NEAR(group.AS->volume(), 1 - 10 * 0.001f, 1e-5);
}

TEST_F(MoodTest, AThemeThatNeverStartedIsNotFaded) {
    Human a = member("A");
    frames(1);
    // The member dies without being angered, so the group has no living members but its theme was
    // never started.
    a.c().health = 0;
    frames(5);
    EXPECT_EQ(group.Members, 0);
    EXPECT_FLOAT_EQ(group.AS->volume(), 1);
    EXPECT_FALSE(group.AlreadyDone2);
}

TEST_F(MoodTest, AGroupWithoutTargetIsReported) {
    group.target = nullptr;
    frames(1);
    EXPECT_TRUE(engine.log().contains("Mood on 'Group': missing reference 'target'"));
}

}  // namespace
}  // namespace ragbox::test
