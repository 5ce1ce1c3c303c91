// Vitals and life cycle of a Character: the start step, the frame tick's vitals, faces and
// brows, the ragdoll switch, death, healing and the two hurt routines.
#include <cmath>

#include "BodyFixture.h"
#include "platform/core/Time.h"
#include "tests/game/HeldParts.h"

namespace ragbox::test {
namespace {

// Puts one vital value or flag of a human at or just beside a limit, runs a few ticks and checks
// what follows: faces, brows, ragdoll, death or healing. Most tests begin with started(), since
// the start step would overwrite values such as the blood set before it. Events are counted
// through countRaises(), which separates steps that run once from those repeated in each tick.
// Where a test loops over cases that can kill or ragdoll, it builds a new human for each, as those
// states last.
class CharacterVitalsTest : public BodyFixture {
protected:
    /// A human that has run its start step and first frame tick.
    Human started(const HumanOptions& options = {}) {
        // One frame is enough for both the start step and the first tick, so callers may change
        // any vital afterwards without the start step undoing it.
        Human h = buildHuman(options);
        frames(1);
        return h;
    }
    // The listener keeps a reference to counter, so the variable has to outlive any later raise of
    // the event.
    static int countRaises(Event& event, int& counter) {
        return event.addListener([&counter](const Arg&) { ++counter; });
    }
};

TEST_F(CharacterVitalsTest, StartStepFillsBloodMakesBodyKinematicAndFindsPlayer) {
    Human h = buildHuman();
    h.c().speed = 2;
    h.c().bloodInLiters = 3;  // overwritten: every human starts with 5 litres
    // Taken before the first frame, because the lid speed is the first thing this human's start
    // step draws.
    Random next = predictor();
    frames(1);
    Character& c = h.c();
    EXPECT_FLOAT_EQ(c.startSpeed, 2);
    EXPECT_FLOAT_EQ(c.bloodInLiters, 5);
    EXPECT_FLOAT_EQ(c.startBlood, 5);
    EXPECT_TRUE(h.allKinematic(true));
    ASSERT_TRUE(c.target);
    EXPECT_EQ(c.target.get(), &player->transform());
    EXPECT_FLOAT_EQ(h.lids->speed, next.range(0.8f, 1.4f));
    EXPECT_TRUE(h.brows->getBool("Neutal"));
    // The tick computes this from litres and startBlood; until a tick has run it reads 0, as the
    // time scale test shows.
    EXPECT_FLOAT_EQ(c.bloodInPercent, 100);
}

TEST_F(CharacterVitalsTest, StartStepKeepsATargetSetInTheScene) {
    Human h = buildHuman();
    GameObject& post = scene().createObject("Post");
    // Has to be set before the first frame: the start step looks for the player only when no
    // target is given.
    h.c().target = post.transform();
    frames(1);
    EXPECT_EQ(h.c().target.get(), &post.transform());
}

TEST_F(CharacterVitalsTest, TimeScaleOfATenthOrLessFreezesTheFrameTick) {
    struct Case {
        float scale;
        bool runs;
    } cases[] = {{0.0f, false}, {0.1f, false}, {0.11f, true}, {1.0f, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.scale);
        Human h = buildHuman();
        // Works as a marker: a tick that runs takes 0.01 off, leaving 0.99, while a frozen one
        // leaves exactly 1.
        h.c().pain = 1;
        engine.time().setTimeScale(test.scale);
        frames(1);
        EXPECT_FLOAT_EQ(h.c().bloodInPercent, test.runs ? 100 : 0);
        EXPECT_FLOAT_EQ(h.c().pain, test.runs ? 0.99f : 1);
        // Put back before the clean-up frame, so that neither it nor the next case runs under this
        // case's scale.
        engine.time().setTimeScale(1);
        scene().destroy(*h.root);
        frames(1);
    }
}

TEST_F(CharacterVitalsTest, BloodAtTwoAndAHalfLitresOrLessKills) {
    struct Case {
        float litres;
        bool dies;
    } cases[] = {{2.51f, false}, {2.5f, true}, {1.0f, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.litres);
        Human h = started();
        // 2.5 is half of the 5 litres a human starts with, and the limit itself already kills.
        // Dying this way does not count as bled out, not even at 1 litre.
        h.c().bloodInLiters = test.litres;
        frames(1);
        EXPECT_EQ(h.c().dead, test.dies);
        EXPECT_EQ(h.c().died, test.dies);
        EXPECT_FALSE(h.c().bledOut);
        scene().destroy(*h.root);
        frames(1);
    }
}

TEST_F(CharacterVitalsTest, NegativeBloodReadsBelowZeroPercentOnceThenClampsAndBleedsOut) {
    Human h = started();
    h.c().bloodInLiters = -0.1f;
    frames(1);
    // The percentage is taken before the litres are clamped: -0.1 / 5 * 100 gives -2. The next
    // tick starts from the clamped 0 and reads 0.
    EXPECT_NEAR(h.c().bloodInPercent, -2, 1e-4);
    EXPECT_FLOAT_EQ(h.c().bloodInLiters, 0);
    EXPECT_TRUE(h.c().bledOut);
    EXPECT_TRUE(h.c().dead);
    frames(1);
    EXPECT_FLOAT_EQ(h.c().bloodInPercent, 0);
}

TEST_F(CharacterVitalsTest, PainFallsByAHundredthPerFrameTickWhateverTheFrameTime) {
    Human h = started();
    h.c().pain = 1;
    frames(1, 1.0f / 60);
    EXPECT_NEAR(h.c().pain, 0.99f, 1e-6);
    // A frame fifteen times as long still takes off only 0.01, so pain fades by the number of
    // ticks, not by seconds.
    frames(1, 0.25f);
    EXPECT_NEAR(h.c().pain, 0.98f, 1e-6);
    h.c().pain = 0;
    frames(3);
    EXPECT_FLOAT_EQ(h.c().pain, 0);  // never driven below zero
}

TEST_F(CharacterVitalsTest, PainIsHeldAtZeroFromDeathOn) {
    Human h = started();
    h.c().pain = 100;
    h.c().health = 0;
    frames(1);
    EXPECT_TRUE(h.c().dead);
    EXPECT_FLOAT_EQ(h.c().pain, 0);
    // Well above the 250 that sets off the reaction, so it would fire if the tick did not zero a
    // dead body's pain first.
    h.c().pain = 400;  // a dead body's pain does not fire the pain reaction either
    frames(1);
    EXPECT_FLOAT_EQ(h.c().pain, 0);
    EXPECT_FALSE(h.c().ReactedToPain);
}

TEST_F(CharacterVitalsTest, PainOf250FiresThePainReactionOnceEvenAfterHealing) {
    Human h = started();
    int ragdolls = 0;
    countRaises(h.c().onRagdoll, ragdolls);
    // After the decay this is 249.89, just short of the limit of 250.
    h.c().pain = 249.9f;
    frames(1);
    EXPECT_FALSE(h.c().InPain);
    EXPECT_EQ(ragdolls, 0);

    h.c().pain = 250.01f;
    // Checks the float arithmetic the case rests on. If the subtraction rounded to slightly below
    // 250, the reaction would not fire, and the failure would look like a fault in the Character.
    ASSERT_EQ(250.01f - 0.01f, 250.0f);  // exactly 250 once this frame's decay is taken
    frames(1);
    EXPECT_TRUE(h.c().InPain);
    EXPECT_TRUE(h.c().ReactedToPain);
    EXPECT_TRUE(h.c().ragdoll);
    EXPECT_EQ(ragdolls, 1);
    EXPECT_EQ(h.activeFaces(), "P");

    frames(1);
    EXPECT_FALSE(h.c().InPain);  // true for one frame tick only
    EXPECT_EQ(h.activeFaces(), "N");

    // Heal() brings the pain down but does not clear ReactedToPain, so the 300 below cannot set
    // off a second reaction.
    h.c().Heal();
    h.c().pain = 300;
    frames(2);
    EXPECT_FALSE(h.c().InPain);
    EXPECT_EQ(ragdolls, 1);
}

TEST_F(CharacterVitalsTest, BrowsFollowRegretWithNeutralFromMinusFiveToFiveInclusive) {
    struct Case {
        float regret;
        bool neutral, angry, regretful;
    } cases[] = {{-5.01f, false, true, false}, {-5, true, false, false},
                 {0, true, false, false},      {5, true, false, false},
                 {5.01f, false, false, true},  {-300, false, true, false}};
    // All the cases share this human, so each tick must also switch off the brow flag left by the
    // case before it.
    Human h = started();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.regret);
        h.c().Regret = test.regret;
        frames(1);
        EXPECT_EQ(h.brows->getBool("Neutal"), test.neutral);
        EXPECT_EQ(h.brows->getBool("Angry"), test.angry);
        EXPECT_EQ(h.brows->getBool("Regret"), test.regretful);
    }
}

TEST_F(CharacterVitalsTest, FacesShowPainThenShiftThenNormal) {
    struct Case {
        bool blinking, hurt, midShift;
        const char* faces;
    } cases[] = {{false, false, false, "N"}, {false, false, true, "S"}, {true, false, false, "P"},
                 {false, true, false, "P"},  {true, false, true, "P"},  {false, true, true, "P"}};
    // Blinking or Hurt is enough for the pain face and beats MidShift; the shift face appears only
    // when both are off.
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.blinking << test.hurt << test.midShift);
        Human h = started();
        h.c().Blinking = test.blinking;
        h.c().Hurt = test.hurt;
        h.c().MidShift = test.midShift;
        h.deadFace->setActive(true);  // always hidden while alive
        frames(1);
        EXPECT_EQ(h.activeFaces(), test.faces);
        scene().destroy(*h.root);
        frames(1);
    }
}

TEST_F(CharacterVitalsTest, BlinkingLidsShowThePainFaceWhileTheEyesAreClosed) {
    Human h = started({.blinkingLids = true});
    int blinkingFrames = 0, openFrames = 0;
    // 360 frames, six seconds at 60 frames a second, long enough for the lids to close at least
    // once.
    for (int i = 0; i < 6 * 60; ++i) {
        // Animation runs after the frame ticks, so a frame's face shows the flag it began with.
        bool blinking = h.c().Blinking;
        frames(1);
        blinkingFrames += blinking ? 1 : 0;
        openFrames += blinking ? 0 : 1;
        // Asserts so that the loop stops at the first wrong frame and names it.
        ASSERT_EQ(h.activeFaces(), blinking ? "P" : "N") << "frame " << i;
    }
    EXPECT_GT(blinkingFrames, 0);
    EXPECT_GT(openFrames, blinkingFrames);
}

TEST_F(CharacterVitalsTest, MouthOpensWhileTalkingDismemberedOrHeldOpen) {
    Human h = started();
    EXPECT_TRUE(h.closedMouth->activeSelf());
    EXPECT_FALSE(h.openedMouth->activeSelf());

    h.voice->clip = clip("line", 1);
    h.voice->play();
    frames(1);
    EXPECT_TRUE(h.openedMouth->activeSelf());
    EXPECT_FALSE(h.closedMouth->activeSelf());
    h.voice->stop();
    frames(1);
    EXPECT_FALSE(h.openedMouth->activeSelf());

    h.c().openMouth = true;
    frames(1);
    EXPECT_TRUE(h.openedMouth->activeSelf());
    // Cleared in the same step that sets Dismembered, so the mouth staying open has only one
    // possible cause.
    h.c().openMouth = false;
    h.c().Dismembered = true;
    frames(1);
    EXPECT_TRUE(h.openedMouth->activeSelf());
    EXPECT_FALSE(h.closedMouth->activeSelf());
}

TEST_F(CharacterVitalsTest, RagdollSwitchRunsEveryStepAndRepeatsThemWhenCalledAgain) {
    for (bool fighter : {true, false}) {
        SCOPED_TRACE(fighter);
        Human h = started({.fightBack = fighter});
        Character& c = h.c();
        // Forced on for both kinds of human, so that the one left firing shows that the switch
        // spares a non-fighter's gun.
        asEventGun(c.chosenGun).forceFire = true;
        int raised = 0;
        countRaises(c.onRagdoll, raised);
        c.BecomeRagDoll();
        EXPECT_FLOAT_EQ(c.Regret, 30);
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(asEventGun(c.chosenGun).forceFire, !fighter);  // only a fighter's gun holds fire
        EXPECT_FALSE(h.anim->enabled());
        EXPECT_FALSE(h.agent->enabled());
        EXPECT_TRUE(c.ragdoll);
        EXPECT_TRUE(h.allKinematic(false));
        // The switch does not check whether the body is already a ragdoll. A second call adds
        // another 30 to Regret and raises the event again, so callers that must act once need a
        // guard of their own.
        c.BecomeRagDoll();
        EXPECT_FLOAT_EQ(c.Regret, 60);
        EXPECT_EQ(raised, 2);
        scene().destroy(*h.root);
        frames(1);
    }
}

TEST_F(CharacterVitalsTest, RagdollSwitchLetsTheBodyFallUnderRealPhysics) {
    buildFloor();
    Human h = started({.position = Vector3(0, 2, 0)});
    Vector3 headBefore = h.head->transform().position();
    // Half a second under gravity. A kinematic body must not sink at all, which makes the later
    // drop the work of the switch alone.
    frames(30);
    EXPECT_NEAR(h.head->transform().position().y, headBefore.y, 1e-4);  // kinematic: stays
    h.c().BecomeRagDoll();
    frames(60);
    EXPECT_LT(h.head->transform().position().y, headBefore.y - 0.5f);
    EXPECT_GT(h.head->transform().position().y, 0);  // resting on the floor, not through it
}

TEST_F(CharacterVitalsTest, LowHealthRagdollsACalmHumanAndShowsTheShiftFace) {
    Human h = started();
    // Just above the limit; 25 itself already counts as low health.
    h.c().health = 25.01f;
    frames(1);
    EXPECT_FALSE(h.c().ragdoll);
    h.c().health = 25;
    frames(1);
    EXPECT_TRUE(h.c().MidShift);
    EXPECT_TRUE(h.c().ragdoll);
    EXPECT_FALSE(h.c().dead);
    EXPECT_EQ(h.activeFaces(), "S");
}

TEST_F(CharacterVitalsTest, LowHealthDoesNotRagdollAnAngryStandingFighter) {
    Human h = started({.fightBack = true});
    // The same 25 that ragdolls a calm human in the test above leaves this one standing, and anger
    // is what differs.
    h.c().Anger();
    h.c().health = 25;
    frames(1);
    EXPECT_FALSE(h.c().ragdoll);
    EXPECT_FALSE(h.c().MidShift);
}

TEST_F(CharacterVitalsTest, LowHealthRaisesOnRagdollInEveryFrameTickAlsoAfterDeath) {
    Human h = started();
    int raised = 0;
    countRaises(h.c().onRagdoll, raised);
    h.c().health = 20;
    // While health stays low, each tick calls the ragdoll switch again: three ticks give three
    // raises and 3 * 30 = 90 Regret.
    frames(3);
    EXPECT_EQ(raised, 3);
    EXPECT_FLOAT_EQ(h.c().Regret, 90);
    h.c().health = 0;
    frames(1);  // the low-health switch, then the death steps' own switch
    // 3 + 2 = 5: in the tick of death both the low-health check and the death steps call the
    // switch. After it only the check remains, so two more ticks make 7.
    EXPECT_EQ(raised, 5);
    frames(2);
    EXPECT_EQ(raised, 7);
    EXPECT_TRUE(h.c().dead);
}

TEST_F(CharacterVitalsTest, DeathRunsItsOneTimeStepsOnce) {
    Human h = buildHuman();
    Mood& group = buildGroup(h.c());
    h.c().Group = group;
    frames(1);
    EXPECT_EQ(group.Members, 1);
    int deaths = 0;
    countRaises(h.c().on0Health, deaths);
    // Any value other than 0 will do; it makes the silence after death a visible change.
    h.voice->setVolume(0.8f);
    // A broken head kills by itself; health and blood are left full here.
    h.headPart->broken = true;
    frames(1);
    Character& c = h.c();
    EXPECT_TRUE(c.dead);
    EXPECT_TRUE(c.died);
    EXPECT_EQ(deaths, 1);
    EXPECT_FLOAT_EQ(h.brows->speed, 0);
    EXPECT_FLOAT_EQ(h.lids->speed, 0);
    EXPECT_FALSE(asEventGun(c.chosenGun).UseAble);
    EXPECT_FALSE(h.anim->enabled());
    EXPECT_FALSE(h.agent->enabled());
    EXPECT_TRUE(c.ragdoll);
    EXPECT_TRUE(h.allKinematic(false));
    EXPECT_EQ(group.Members, 0);
    EXPECT_FLOAT_EQ(h.voice->volume(), 0);
    EXPECT_EQ(h.activeFaces(), "D");
    frames(5);
    EXPECT_EQ(deaths, 1);
    // Still 0 and not negative: leaving the group is one of the steps guarded by died.
    EXPECT_EQ(group.Members, 0);
}

TEST_F(CharacterVitalsTest, AHeadThatNoLongerExistsCountsAsBrokenAndItsFaceIsSkipped) {
    Human h = started();
    int deaths = 0;
    countRaises(h.c().on0Health, deaths);
    // The reference was set and its object is now gone, which counts as a broken head. The next
    // test covers the other case, a head never set, which is reported and does not kill.
    scene().destroy(*h.head);  // takes the faces, mouths, brows and lids with it
    frames(3);
    EXPECT_TRUE(h.c().dead);
    EXPECT_TRUE(h.c().ragdoll);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(engine.log().containsFragment("Character on"));
}

TEST_F(CharacterVitalsTest, AHeadNeverSetIsReportedAsAMissingReference) {
    Human h = buildHuman();
    h.c().head = nullptr;
    frames(1);
    EXPECT_TRUE(engine.log().contains("Character on 'Human': missing reference 'head'"));
    EXPECT_FALSE(h.c().dead);
}

TEST_F(CharacterVitalsTest, DyingWhileHurtKeepsThePainFaceOtherwiseShowsTheDeadFace) {
    for (bool hurt : {true, false}) {
        SCOPED_TRACE(hurt);
        Human h = started();
        // Set directly and not through Damaged(), so no routine runs that would clear it before
        // death.
        h.c().Hurt = hurt;
        frames(1);
        h.c().health = -5;
        frames(2);
        EXPECT_TRUE(h.c().dead);
        EXPECT_EQ(h.activeFaces(), hurt ? "P" : "D");
        scene().destroy(*h.root);
        frames(1);
    }
}

TEST_F(CharacterVitalsTest, HealRestoresTheNumbersButADeadRagdollStaysDead) {
    Human h = started();
    // Below the 2.5 litre limit, so the next tick kills.
    h.c().bloodInLiters = 2;
    h.c().pain = 80;
    frames(1);
    ASSERT_TRUE(h.c().dead);
    h.c().health = 3;
    h.c().Heal();
    // No tick has run since Heal(), so these values, the percentage included, are written by the
    // call itself.
    EXPECT_FLOAT_EQ(h.c().pain, 0);
    EXPECT_FLOAT_EQ(h.c().health, 100);
    EXPECT_FLOAT_EQ(h.c().bloodInLiters, 5);
    EXPECT_FLOAT_EQ(h.c().bloodInPercent, 100);
    // With all the numbers restored, two more ticks still do not bring the human back: dead and
    // died are never reset by Heal().
    frames(2);
    EXPECT_TRUE(h.c().dead);
    EXPECT_TRUE(h.c().died);
    EXPECT_TRUE(h.c().ragdoll);
    EXPECT_EQ(h.activeFaces(), "D");
}

TEST_F(CharacterVitalsTest, DamagedSpendsStaminaAndStaysHurtForTheDrawnWait) {
    Human h = started();
    auto* controller = player->addComponent<FirstPersonController>();
    controller->Stamina = 50;
    h.c().Fps = controller;
    Random next = predictor();
    // The routine draws this integer, 1 to 3, before its wait. It has to be drawn here too, or the
    // wait below would be predicted from the wrong place in the sequence.
    int reflex = next.range(1, 4);
    float wait = next.range(0.2f, 2.0f);
    EXPECT_GE(reflex, 1);
    float begun = engine.time().time();
    h.c().startRoutine(h.c().Damaged());
    // Already 45 with no frame in between: startRoutine() runs the routine up to its first wait at
    // once.
    EXPECT_FLOAT_EQ(controller->Stamina, 45);
    EXPECT_TRUE(h.c().Hurt);
    while (h.c().Hurt && engine.time().time() - begun < 3) frames(1);
    float lasted = engine.time().time() - begun;
    EXPECT_GE(lasted, wait);
    // The routine resumes only on a frame, so it may end a little late. Two frames of slack cover
    // that rounding.
    EXPECT_LT(lasted, wait + 2 * kFrame);
}

TEST_F(CharacterVitalsTest, DamagedWithoutAControllerOnlyMarksTheHumanHurt) {
    Human h = started();
    EXPECT_TRUE(h.c().startRoutine("Damaged", Arg{}));
    EXPECT_TRUE(h.c().Hurt);
    frames(1);
    EXPECT_EQ(h.activeFaces(), "P");
    // About 2.2 seconds, more than the longest wait of 2.0 the routine can draw, so the result
    // does not depend on the draw.
    frames(130);
    EXPECT_FALSE(h.c().Hurt);
    EXPECT_EQ(h.activeFaces(), "N");
}

TEST_F(CharacterVitalsTest, ForceMouthHoldsTheMouthOpenForTwoSeconds) {
    Human h = started();
    h.c().ForceMouth();
    EXPECT_TRUE(h.c().openMouth);
    EXPECT_TRUE(h.c().Hurt);
    frames(114);  // 1.9 s
    EXPECT_TRUE(h.openedMouth->activeSelf());
    EXPECT_EQ(h.activeFaces(), "P");
    // Brings the total to 122 frames, a little over 2.03 seconds, just past the two-second hold.
    frames(8);
    EXPECT_FALSE(h.c().openMouth);
    EXPECT_FALSE(h.c().Hurt);
    EXPECT_TRUE(h.closedMouth->activeSelf());
}

TEST_F(CharacterVitalsTest, OpenMouthStoppedByNameLeavesItsFlagsSet) {
    Human h = started();
    h.c().ForceMouth();
    // ForceMouth() starts the routine under this name. The flags are cleared at the routine's end,
    // so stopping it early leaves them set for good.
    h.c().stopRoutine("OpenMouth");
    frames(150);
    EXPECT_TRUE(h.c().openMouth);
    EXPECT_TRUE(h.c().Hurt);
}

TEST_F(CharacterVitalsTest, StepPlaysOneFootstepDrawnFromTheWholeArray) {
    Human h = started();
    Random next = predictor();
    next.range(0, 3);
    h.c().Step();
    EXPECT_TRUE(h.feet->isPlaying());
    // Both generators give the same next number only if Step() drew once, as the copy did; the
    // value drawn is not compared.
    EXPECT_EQ(engine.random().nextU32(), next.nextU32());  // exactly one draw in [0, 3)
}

TEST_F(CharacterVitalsTest, CollisionVoicePlaysOnlyWhenAliveCalmAndSilent) {
    struct Case {
        const char* state;
        bool plays;
    } cases[] = {{"calm", true}, {"dead", false}, {"midshift", false}, {"talking", false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.state);
        Human h = started();
        std::string state = test.state;
        AudioClip line = clip("line", 2);
        h.voice->clip = line;
        // Set after the start frame with no tick before the call, so Collision() sees this flag
        // and nothing that would follow from it.
        if (state == "dead") h.c().dead = true;
        if (state == "midshift") h.c().MidShift = true;
        if (state == "talking") h.voice->play();
        Random next = predictor();
        h.c().Collision();
        if (test.plays) {
            EXPECT_TRUE(h.voice->clip == h.c().CollisionSound[size_t(next.range(0, 3))]);
            EXPECT_TRUE(h.voice->isPlaying());
        } else {
            // The marker clip is still in place, so the voice was neither replaced nor restarted
            // with another line.
            EXPECT_TRUE(h.voice->clip == line);
        }
        scene().destroy(*h.root);
        frames(1);
    }
}

TEST_F(CharacterVitalsTest, AnEmptyClipArrayIsReportedAndNothingPlays) {
    Human h = started();
    h.c().steps.clear();
    // Returns normally: an empty clip array is only logged, unlike the missing gun that makes
    // Anger() throw.
    h.c().Step();
    EXPECT_FALSE(h.feet->isPlaying());
    EXPECT_TRUE(engine.log().contains("Character on 'Human': 'steps' holds no clip to play"));
}

}  // namespace
}  // namespace ragbox::test
