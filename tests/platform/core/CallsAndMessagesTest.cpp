/*
 * Exercises three ways to run an operation by its text name: delayed calls, messages sent to a
 * game object, and events wired to listeners. The names are those that Probe and SightingProbe
 * publish in describe, and an argument is matched to the operation's parameter when the call is
 * made, so a mismatch is logged and leaves the receiver as it was. Delayed calls move on only
 * while frames() steps the engine by 1/60 s, whereas messages and events have reached their
 * receivers by the time the sending call returns.
 */
#include "CoreFixture.h"
#include "platform/core/DelayedCalls.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox::test {
namespace {

using CallsTest = CoreTest;

TEST_F(CallsTest, DelayedCallRunsOnceAfterItsDelayInGameTime) {
    auto* probe = make("P").addComponent<Probe>();
    probe->invoke("Ping", 0.5f);
    // 29 frames are about 0.483 s and 31 about 0.517 s, so the checks sit on either side of the
    // 0.5 s delay and do not depend on how frame 30 rounds.
    frames(29);
    EXPECT_EQ(probe->pings, 0);
    EXPECT_TRUE(probe->isInvoking("Ping"));
    frames(2);
    EXPECT_EQ(probe->pings, 1);
    frames(60);
    EXPECT_EQ(probe->pings, 1);
    EXPECT_FALSE(probe->isInvoking("Ping"));
}

TEST_F(CallsTest, RepeatingCallRunsAtItsIntervalUntilCancelled) {
    auto* probe = make("P").addComponent<Probe>();
    probe->invokeRepeating("Ping", 0.0f, 0.25f);
    frames(60);  // one second: at 0, 0.25, 0.5, 0.75, 1.0
    EXPECT_EQ(probe->pings, 5);
    // Left running, the call would come about four more times in the next second, so an unchanged
    // count shows the cancel.
    probe->cancelInvoke("Ping");
    frames(60);
    EXPECT_EQ(probe->pings, 5);
}

TEST_F(CallsTest, RepeatingCallPausesWithTheTimeScale) {
    auto* probe = make("P").addComponent<Probe>();
    probe->invokeRepeating("Ping", 0.1f, 0.1f);
    // The delay counts in game time, so at scale 0 even the first 0.1 s never passes, although the
    // call was scheduled before the scale changed.
    engine.time().setTimeScale(0);
    frames(60);
    EXPECT_EQ(probe->pings, 0);
}

TEST_F(CallsTest, UnknownOperationIsLoggedAndNothingIsScheduled) {
    auto* probe = make("P").addComponent<Probe>();
    // The name is looked up when invoke is called, so the error is there without running a frame.
    probe->invoke("Nothing", 0.1f);
    EXPECT_TRUE(engine.log().containsFragment("has no operation 'Nothing'"));
    EXPECT_EQ(engine.delayedCalls().size(), 0u);
}

TEST_F(CallsTest, MessageReachesEveryReceiverWithItsArgument) {
    GameObject& o = make("O");
    auto* a = o.addComponent<Probe>();
    auto* b = o.addComponent<Probe>();
    // The result is the number of receivers: two components of one type on the same object both
    // count.
    EXPECT_EQ(o.sendMessage("Receive", 2.5f), 2);
    EXPECT_EQ(a->received, 2.5f);
    EXPECT_EQ(b->received, 2.5f);
    o.sendMessage("Receive", 3);  // an int converts to the float the operation takes
    EXPECT_EQ(a->received, 3.0f);
}

TEST_F(CallsTest, MessageWithoutReceiverIsAnErrorOnlyWhenRequired) {
    GameObject& o = make("O");
    EXPECT_EQ(o.sendMessage("Damage", 5.0f, MessageOptions::DontRequireReceiver), 0);
    // This has to be checked before the second send, which logs an error of its own.
    EXPECT_EQ(engine.log().errorCount(), 0);
    EXPECT_EQ(o.sendMessage("Damage", 5.0f), 0);
    EXPECT_TRUE(engine.log().contains("message Damage has no receiver on 'O'"));
}

TEST_F(CallsTest, MessageUpwardsReachesAncestorsAndSkipsInactiveObjects) {
    GameObject& root = make("Root");
    GameObject& mid = scene().createObject("Mid", &root.transform());
    GameObject& leaf = scene().createObject("Leaf", &mid.transform());
    auto* top = root.addComponent<Probe>();
    // Neither Leaf nor Mid has a Probe, so the one receiver counted is the one on Root, two levels
    // up.
    EXPECT_EQ(leaf.sendMessageUpwards("Ping"), 1);
    EXPECT_EQ(top->pings, 1);
    root.setActive(false);
    EXPECT_EQ(leaf.sendMessage("Ping", {}, MessageOptions::DontRequireReceiver), 0);
}

TEST_F(CallsTest, WrongArgumentKindIsLoggedAndTheOperationIsNotCalled) {
    GameObject& o = make("O");
    auto* p = o.addComponent<Probe>();
    o.sendMessage("Say", 4.0f);
    EXPECT_TRUE(engine.log().containsFragment("Say takes string, not float"));
    EXPECT_EQ(p->lastWord, "");
}

/// A record of a layer above the core, carried through an event as a boxed value.
struct Sighting {
    Vector3 where{0};
    float range = 0;
};

class SightingProbe : public Probe {
public:
    Sighting last;
    void Spot(Sighting sighting) { last = sighting; }
    // Only the added operation is described here; Place is still found because the type is
    // registered with Probe as its base.
    static void describe(TypeBuilder<SightingProbe>& t) { t.op("Spot", &SightingProbe::Spot); }
};

TEST_F(CallsTest, EventsCarryVectorsAndBoxedRecordsToOperationsOfThatType) {
    registerType<SightingProbe, Probe>("TestSightingProbe");
    auto* receiver = make("R").addComponent<SightingProbe>();
    Event event;
    event.addListener(Ref<Object>(receiver), "Place");
    event.addListener(Ref<Object>(receiver), "Spot");
    // Both listeners get the same vector. Place takes it, while Spot refuses it and logs the first
    // of the three errors counted at the end.
    event.invoke(Vector3(3, 4, 5));
    EXPECT_EQ(receiver->lastPoint, Vector3(3, 4, 5));
    EXPECT_TRUE(engine.log().containsFragment("Spot takes value, not vector"));

    event.invoke(boxArg(Sighting{Vector3(1, 0, 0), 7}));
    EXPECT_EQ(receiver->last.where, Vector3(1, 0, 0));
    EXPECT_EQ(receiver->last.range, 7);
    EXPECT_TRUE(engine.log().containsFragment("Place takes vector, not value"));
    EXPECT_EQ(receiver->lastPoint, Vector3(3, 4, 5)) << "a boxed record is no vector";

    // A boxed value of another type is refused too, not reinterpreted.
    event.removeAllListeners();
    // With Place no longer listening, the boxed int can add only Spot's refusal, which brings the
    // error count from 2 to 3.
    event.addListener(Ref<Object>(receiver), "Spot");
    event.invoke(boxArg(42));
    EXPECT_EQ(receiver->last.range, 7);
    EXPECT_EQ(engine.log().errorCount(), 3);
}

TEST_F(CallsTest, CodeWiredEventListenersCanLeave) {
    Event event;
    int calls = 0;
    int id = event.addListener([&](const Arg&) { ++calls; });
    event.invoke();
    event.removeListener(id);
    event.invoke();
    EXPECT_EQ(calls, 1);
}

TEST_F(CallsTest, ListenerOnADestroyedTargetIsSkipped) {
    GameObject& o = make("O");
    auto* p = o.addComponent<Probe>();
    GameObject& other = make("Other");
    auto* target = other.addComponent<Probe>();
    p->onPing.addListener(Ref<Object>(target), "Ping");
    scene().destroy(other);
    // Destruction takes effect at the end of a frame; without this step the target would still be
    // there and receive the ping.
    frames(1);
    p->onPing.invoke();
    EXPECT_EQ(engine.log().errorCount(), 0);
}

}  // namespace
}  // namespace ragbox::test
