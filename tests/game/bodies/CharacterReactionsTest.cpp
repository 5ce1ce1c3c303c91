// Reactions of a Character: anger and gun drawing, the fight-back block at each distance,
// the line-of-sight test, turning, suicide and the voice reactions to shots.
#include "BodyFixture.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"
#include "tests/game/HeldParts.h"

namespace ragbox::test {
namespace {

// Builds a human with a fight-back target, then checks how anger, distance, sight, suicide and
// shots change its Character fields, animator flags, agent speed and guns. Tests set the state by
// hand, run frames() so the Character ticks, and then read the result; calls such as Anger() or
// HeadShot() are checked directly, without a tick in between. Random outcomes are not tested as
// ranges where an exact value can be known: predictor() gives a generator in the engine's present
// state, and the test repeats the same draws on it in the same order. A draw added or moved in the
// Character therefore breaks these tests.
class CharacterReactionsTest : public BodyFixture {
protected:
    /// A started fighter whose target stands `distance` ahead of it, angered if asked.
    Human fighterAt(float distance, bool angered = true, HumanOptions options = {}) {
        // Overrides whatever the caller passed. The options are a copy, so the caller's own stay
        // as they were.
        options.fightBack = true;
        Human h = buildHuman(options);
        GameObject& goal = scene().createObject(options.name + "Target");
        goal.transform().setPosition(options.position + Vector3(0, 0, distance));
        h.c().target = goal.transform();
        // Both guns get the same range because Anger() draws one at random, and the result must
        // not depend on which. Both are indexed directly, so the options have to ask for at least
        // two guns.
        h.guns[0]->range = 10;
        h.guns[1]->range = 10;
        // The start step has to run before Anger(). No frame follows it here, so the caller's next
        // frames(1) is the first tick the fighter spends angry.
        frames(1);
        if (angered) h.c().Anger();
        return h;
    }
    // Reads each gun's own active flag, which is how a drawn gun differs from a holstered one.
    static int activeGuns(const Human& h) {
        int n = 0;
        for (eventGun* gun : h.guns) n += gun->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(CharacterReactionsTest, AngerOnAFighterDrawsOneGunAtRandomOnce) {
    Human h = buildHuman({.fightBack = true, .guns = 2});
    Mood& group = buildGroup(h.c());
    h.c().Group = group;
    frames(1);
    // Taken after the start frame, because the start step draws the lid speed from the same
    // generator. A copy taken earlier would be one draw behind.
    Random next = predictor();
    h.c().Anger();
    // The integer range leaves out its upper end, so this gives 0 or 1, an index into the two
    // guns.
    size_t drawn = size_t(next.range(0, 2));
    // One call moves Regret by 10: down for a fighter, up for a non-fighter, whose two calls reach
    // 20 in the next test.
    EXPECT_FLOAT_EQ(h.c().Regret, -10);
    EXPECT_TRUE(h.c().Angered);
    EXPECT_TRUE(h.anim->getBool("Angry"));
    EXPECT_TRUE(group.Angered);
    EXPECT_EQ(h.c().chosenGun.get(), h.guns[drawn]);
    EXPECT_TRUE(h.guns[drawn]->gameObject().activeSelf());
    EXPECT_EQ(activeGuns(h), 1);

    h.c().Anger();  // already angry: only the mood moves
    EXPECT_FLOAT_EQ(h.c().Regret, -20);
    EXPECT_EQ(h.c().chosenGun.get(), h.guns[drawn]);
    EXPECT_EQ(activeGuns(h), 1);
    EXPECT_EQ(engine.random().nextU32(), next.nextU32());  // no second draw
}

TEST_F(CharacterReactionsTest, AngerOnANonFighterRaisesRegretAndAngersTheGroupOnly) {
    Human h = buildHuman();
    Mood& group = buildGroup(h.c());
    h.c().Group = group;
    frames(1);
    h.c().Anger();
    h.c().Anger();
    EXPECT_FLOAT_EQ(h.c().Regret, 20);
    EXPECT_FALSE(h.c().Angered);
    EXPECT_TRUE(group.Angered);
    EXPECT_EQ(activeGuns(h), 0);
}

TEST_F(CharacterReactionsTest, AFighterWithoutGunsIsReported) {
    Human h = buildHuman({.fightBack = true, .guns = 0});
    frames(1);
    // The exception reaches the test because Anger() is called directly. A reference found missing
    // during a tick ends up in the engine log instead.
    EXPECT_THROW(h.c().Anger(), MissingReference);
}

// The branches exclude one another, and their order decides ties. Up to 2 the fighter fires even
// without sight. At 10, exactly the gun's range, a fighter free to run chases although it can see
// the target, while one limited to walking still fires, so range is inclusive for firing. At 12
// the walking fighter with sight matches no branch.
TEST_F(CharacterReactionsTest, FightBackBlockPicksOneBranchByDistanceAndSight) {
    struct Case {
        const char* name;
        float distance;
        bool sight, onlyWalk;
        bool fires, running;
        float agentSpeed;  // with speed 3 and startSpeed 3; 7 = left as it was
    } cases[] = {
        {"point blank without sight", 2.0f, false, false, true, false, 0},
        {"just past point blank without sight", 2.01f, false, false, false, false, 3},
        {"in range with sight", 5, true, false, true, false, 0},
        {"at range: chase comes first", 10, true, false, false, true, 6},
        {"at range walking only, with sight", 10, true, true, true, false, 0},
        {"beyond range walking only, with sight", 12, true, true, false, false, 7},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Human h = buildHuman({.fightBack = true});
        // Has to be set before the first frame, because the start step copies speed into
        // startSpeed. The running case then expects 6, twice this value.
        h.c().speed = 3;
        h.c().onlyWalk = test.onlyWalk;
        GameObject& goal = scene().createObject("Goal");
        goal.transform().setPosition(Vector3(0, 0, test.distance));
        h.c().target = goal.transform();
        for (eventGun* gun : h.guns) gun->range = 10;
        frames(1);
        h.c().Anger();
        // Holds through the next tick because the camera has no collider here: the sight ray hits
        // nothing and leaves the flag as it was.
        h.c().raycastable = test.sight;
        // None of the branches sets 7; they give 0, 3 or 6. Reading 7 back therefore proves that
        // no branch wrote the speed.
        h.agent->speed = 7;
        frames(1);
        EXPECT_FLOAT_EQ(h.c().Distance, test.distance);
        EXPECT_EQ(asEventGun(h.c().chosenGun).forceFire, test.fires);
        EXPECT_EQ(h.c().shooting, test.fires);
        EXPECT_EQ(h.anim->getBool("Shooting"), test.fires);
        EXPECT_EQ(h.anim->getBool("Running"), test.running);
        EXPECT_FLOAT_EQ(h.agent->speed, test.agentSpeed);
        scene().destroy(*h.root);
        scene().destroy(goal);
        frames(1);
    }
}

TEST_F(CharacterReactionsTest, AnAngryFighterWithoutSightStandsStillWhileItsVoicePlays) {
    Human h = fighterAt(5);
    h.c().speed = 3;
    // Half a second outlasts the single frame below, so the voice is still playing when the tick
    // looks at it.
    h.voice->clip = clip("shout", 0.5f);
    h.voice->play();
    // At distance 5, past point blank and without sight, a silent fighter would walk. The playing
    // voice is what holds it at speed 0 and slows its animation to a tenth.
    h.c().raycastable = false;
    frames(1);
    EXPECT_FLOAT_EQ(h.anim->speed, 0.1f);
    EXPECT_FLOAT_EQ(h.agent->speed, 0);
    EXPECT_FALSE(asEventGun(h.c().chosenGun).forceFire);
    h.voice->stop();
    h.c().raycastable = false;
    frames(1);
    EXPECT_FLOAT_EQ(h.anim->speed, 1);
    EXPECT_FLOAT_EQ(h.agent->speed, 3);
}

TEST_F(CharacterReactionsTest, CalmRagdolledOrPainedFightersHoldFire) {
    for (const char* state : {"calm", "ragdoll", "pained"}) {
        SCOPED_TRACE(state);
        std::string s = state;
        Human h = fighterAt(5, s != "calm");
        if (s == "ragdoll") h.c().BecomeRagDoll();
        if (s == "pained") h.c().ReactedToPain = true;
        h.c().raycastable = true;
        // Set last, because BecomeRagDoll() itself clears a fighter's forceFire. Forcing it on
        // afterwards means the false below can only come from the tick.
        asEventGun(h.c().chosenGun).forceFire = true;
        frames(1);
        EXPECT_FALSE(asEventGun(h.c().chosenGun).forceFire);
        EXPECT_FALSE(h.c().shooting);
        scene().destroy(*h.root);
        frames(1);
    }
}

TEST_F(CharacterReactionsTest, ANonFighterNeverSeesThePlayer) {
    Human h = buildHuman();
    frames(1);
    // A fighter would keep this true, as its ray hits nothing here. The tick has to clear it for a
    // non-fighter.
    h.c().raycastable = true;
    frames(1);
    EXPECT_FALSE(h.c().raycastable);
}

TEST_F(CharacterReactionsTest, EngagingOnceTheGroupTargetIsDownStopsTheGunAfterItsNextShot) {
    Human victim = buildHuman({.name = "Victim", .position = Vector3(20, 0, 0)});
    Mood& group = buildGroup(victim.c());
    // 1.5 is inside the point-blank distance of 2, so the fighter engages without needing sight.
    Human h = fighterAt(1.5f, true, {.group = &group});
    float rate = asEventGun(h.c().chosenGun).fireRate;
    EXPECT_GT(rate, 0);
    // A tick with the victim still standing must leave the fire rate alone; only the neutralized
    // target brings it to 0.
    frames(1);
    EXPECT_FLOAT_EQ(asEventGun(h.c().chosenGun).fireRate, rate);
    victim.c().BecomeRagDoll();
    frames(2);  // the group sees it in its tick, the fighter in its next one
    EXPECT_TRUE(group.TargetNeutralized);
    EXPECT_FLOAT_EQ(asEventGun(h.c().chosenGun).fireRate, 0);
    EXPECT_TRUE(asEventGun(h.c().chosenGun).forceFire);
}

TEST_F(CharacterReactionsTest, OneAngryMemberAngersEveryFighterOfItsGroupInItsNextFrameTick) {
    Human target = buildHuman({.name = "Target", .position = Vector3(0, 0, 30)});
    Mood& group = buildGroup(target.c());
    Human a = buildHuman(
        {.name = "A", .position = Vector3(-2, 0, 0), .fightBack = true, .group = &group});
    Human b =
        buildHuman({.name = "B", .position = Vector3(2, 0, 0), .fightBack = true, .group = &group});
    frames(1);
    EXPECT_EQ(group.Members, 2);  // the target is not a member
    // Damage to a part angers its owner within the call. The group carries the anger on, and the
    // second fighter picks it up in its own tick.
    a.pelvisPart->TakeDamage(1);
    EXPECT_TRUE(a.c().Angered);
    EXPECT_FALSE(b.c().Angered);
    frames(1);
    EXPECT_TRUE(b.c().Angered);
    EXPECT_EQ(activeGuns(a), 1);
    EXPECT_EQ(activeGuns(b), 1);
    EXPECT_TRUE(b.c().chosenGun->gameObject().activeSelf());
    EXPECT_TRUE(b.anim->getBool("Angry"));
}

TEST_F(CharacterReactionsTest, LineOfSightSeesTheMainCameraUnlessSomethingIsInTheWay) {
    player->transform().setPosition(Vector3(0, 0, 30));
    // Gives the sight ray something to hit at the camera; without a collider the ray would pass
    // into empty space and the flag would never change.
    auto* lens = camera->gameObject().addComponent<SphereCollider>();
    lens->setRadius(0.3f);
    Human h = fighterAt(50);
    frames(2);
    EXPECT_TRUE(h.c().raycastable);

    GameObject& wall = scene().createObject("Wall");
    wall.transform().setPosition(Vector3(0, 1, 10));
    // The box spans z 9.75 to 10.25 and y -4 to 6, so it crosses the view between the human at the
    // origin and the player at z 30.
    wall.addComponent<BoxCollider>()->setSize(Vector3(10, 10, 0.5f));
    frames(2);
    EXPECT_FALSE(h.c().raycastable);

    scene().destroy(wall);
    frames(1);
    // The wall is gone and the lens is still there to be hit, so losing the tag alone has to cost
    // the sight.
    lens->gameObject().setTag("Untagged");
    frames(2);
    EXPECT_FALSE(h.c().raycastable);
}

TEST_F(CharacterReactionsTest, LineOfSightIntoEmptySpaceKeepsTheLastResult) {
    Human h = fighterAt(50);  // no collider on the camera: the ray hits nothing
    h.c().raycastable = true;
    frames(1);
    EXPECT_TRUE(h.c().raycastable);
}

TEST_F(CharacterReactionsTest, InstantlyTurnSlerpsByTenTimesTheFrameTime) {
    Human h = buildHuman();
    // Sets the frame time the turn will use: 10 * 0.02 gives a slerp factor of 0.2, so a target 90
    // degrees to the side turns the body by 18 degrees.
    frames(1, 0.02f);
    h.c().InstantlyTurn(Vector3(0.05f, 0, 0.05f));  // closer than 0.1: no turn
    EXPECT_NEAR(rotation::angle(h.root->transform().rotation(), kIdentityRotation), 0, 1e-4);
    h.c().InstantlyTurn(Vector3(10, 0, 0));
    EXPECT_NEAR(vec::angle(h.root->transform().forward(), axis::forward), 90 * 0.2f, 0.01f);
    // The angle above has no sign, so this tells a turn towards the target from one away from it.
    EXPECT_GT(h.root->transform().forward().x, 0);
}

TEST_F(CharacterReactionsTest, SuicideStopsFightingUntilAngeredAgain) {
    Human h = fighterAt(5);
    h.c().raycastable = true;
    // At distance 5 with sight this tick starts the shooting, so Suicide() has something to stop.
    frames(1);
    h.c().Suicide();
    EXPECT_TRUE(h.anim->getBool("Suicidal"));
    EXPECT_FALSE(h.anim->getBool("Shooting"));
    EXPECT_FALSE(h.anim->getBool("Angry"));
    EXPECT_FALSE(h.c().Angered);
    EXPECT_FALSE(h.c().shooting);
    EXPECT_FLOAT_EQ(h.agent->speed, 0);
    EXPECT_FLOAT_EQ(h.anim->speed, 1);
    h.c().Scare();  // bound in scenes; does nothing
    EXPECT_FALSE(h.c().Angered);
    h.c().Anger();
    EXPECT_TRUE(h.c().Angered);
    EXPECT_TRUE(h.anim->getBool("Angry"));
    EXPECT_TRUE(h.c().chosenGun->gameObject().activeSelf());
}

enum class Shot { Neck, Head, Body };

// Regret and Stamina move in each state, even for the dead; only the voice depends on it. A head
// shot is voiced over midshift and over a line already playing, while neck and body shots need a
// living, calm and silent human.
TEST_F(CharacterReactionsTest, ShotReactionsMoveRegretAndStaminaAndMaybeTheVoice) {
    struct Case {
        Shot shot;
        const char* state;  // "calm", "dead", "midshift", "talking"
        bool speaks;
    } cases[] = {
        {Shot::Neck, "calm", true},      {Shot::Neck, "dead", false},
        {Shot::Neck, "midshift", false}, {Shot::Neck, "talking", false},
        {Shot::Head, "calm", true},      {Shot::Head, "dead", false},
        {Shot::Head, "midshift", true},  {Shot::Head, "talking", true},
        {Shot::Body, "calm", true},      {Shot::Body, "dead", false},
        {Shot::Body, "midshift", false}, {Shot::Body, "talking", false},
    };
    auto* controller = player->addComponent<FirstPersonController>();
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << int(test.shot) << " " << test.state);
        Human h = buildHuman();
        h.c().Fps = controller;
        frames(1);
        std::string state = test.state;
        AudioClip line = clip("line", 2);
        h.voice->clip = line;
        // No tick runs between setting the state and the shot, so the flag acts alone and the
        // death steps do not interfere.
        if (state == "dead") h.c().dead = true;
        if (state == "midshift") h.c().MidShift = true;
        if (state == "talking") h.voice->play();
        // The controller is shared by all the cases, so its Stamina has to be refilled for each.
        controller->Stamina = 100;
        Random next = predictor();
        float regret = 0, stamina = 0;
        const std::vector<AudioClip>* voiced = nullptr;
        switch (test.shot) {
            case Shot::Neck:
                h.c().NeckShot();
                // The neck shot draws its regret before its clip, so this draw must come before
                // the one that picks the clip below. The other two shots have fixed regret and
                // draw only the clip.
                regret = float(next.range(-60, 60)), stamina = 80, voiced = &h.c().NeckShotSound;
                break;
            case Shot::Head:
                h.c().HeadShot();
                regret = 20, stamina = 80, voiced = &h.c().HeadShotSound;
                break;
            case Shot::Body:
                h.c().GunShot();
                regret = -5, stamina = 95, voiced = &h.c().GunShotSound;
                break;
        }
        EXPECT_FLOAT_EQ(h.c().Regret, regret);
        EXPECT_FLOAT_EQ(controller->Stamina, stamina);
        if (test.speaks) {
            EXPECT_TRUE(h.voice->clip == (*voiced)[size_t(next.range(0, 3))]);
            EXPECT_TRUE(h.voice->isPlaying());
        } else {
            EXPECT_TRUE(h.voice->clip == line);
        }
        scene().destroy(*h.root);
        frames(1);
    }
}

TEST_F(CharacterReactionsTest, NeckShotRegretIsDrawnFromMinusSixtyUpToFiftyNine) {
    Human h = buildHuman();
    frames(1);
    float lowest = 0, highest = 0;
    for (int i = 0; i < 2000; ++i) {
        // Shots add to Regret, so without this reset the extremes would measure a running sum and
        // not a single draw.
        h.c().Regret = 0;
        h.c().NeckShot();
        lowest = std::min(lowest, h.c().Regret);
        highest = std::max(highest, h.c().Regret);
        // A silent voice makes each round start alike; with the last line still playing, the shot
        // would not be voiced.
        h.voice->stop();
    }
    EXPECT_FLOAT_EQ(lowest, -60);
    EXPECT_FLOAT_EQ(highest, 59);
}

}  // namespace
}  // namespace ragbox::test
