/*
 * Follows what happens to references when objects end or are copied. A Ref keeps reading its
 * target until the end of the frame in which destroy takes effect, and reads null from then on, so
 * the tests run frames between destroying and checking. Copies made by instantiate, from a live
 * object or from a template, get their references into the copied tree pointed at the copy, while
 * references to outside objects stay. The last test covers handler lists that change while they
 * are being raised.
 */
#include "CoreFixture.h"
#include "platform/core/ClassEvent.h"
#include "platform/core/TemplateLibrary.h"

namespace ragbox::test {
namespace {

using HandlesTest = CoreTest;

TEST_F(HandlesTest, RefReadsNullOnlyAfterTheEndOfTheFrameOfDestroy) {
    GameObject& o = make("O");
    Ref<GameObject> objectRef(o);
    Ref<Probe> componentRef(o.addComponent<Probe>());
    scene().destroy(o);
    EXPECT_TRUE(objectRef) << "still there until the end of the frame";
    EXPECT_TRUE(componentRef);
    frames(1);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(scene().find("O"), nullptr);
}

TEST_F(HandlesTest, ReusedSlotsDoNotRevive) {
    Ref<GameObject> stale(make("First"));
    scene().destroy(*stale);
    // The object has to be really gone before new ones are made, or its slot could not be taken
    // again.
    frames(1);
    // Fifty new objects give the freed slot every chance of being filled; the old Ref must still
    // read null and not find the newcomer.
    for (int i = 0; i < 50; ++i) make("New" + std::to_string(i));
    EXPECT_FALSE(stale);
}

TEST_F(HandlesTest, DelayedDestroyWaitsForGameTime) {
    Ref<GameObject> o(make("O"));
    scene().destroy(*o, 0.5f);
    // About 0.483 s of the 0.5 s delay; the two further frames take it to about 0.517 s.
    frames(29);
    EXPECT_TRUE(o);
    frames(2);
    EXPECT_FALSE(o);
}

TEST_F(HandlesTest, DestroyingAParentDestroysTheSubtreeChildrenAfterParents) {
    GameObject& parent = make("P");
    GameObject& child = scene().createObject("C", &parent.transform());
    parent.addComponent<Recorder>();
    child.addComponent<Recorder>();
    Ref<GameObject> childRef(child);
    journal().clear();
    scene().destroy(parent);
    frames(1);
    EXPECT_FALSE(childRef);
    // The frame also writes start and tick entries for both objects, so only the last four are
    // compared. The whole subtree is disabled before the first destroy entry.
    std::vector<std::string> tail(journal().end() - 4, journal().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"P.disable", "C.disable", "P.destroy", "C.destroy"}));
}

TEST_F(HandlesTest, DestroyingAComponentLeavesItsObject) {
    GameObject& o = make("O");
    Ref<Probe> probe(o.addComponent<Probe>());
    scene().destroy(*probe);
    frames(1);
    EXPECT_FALSE(probe);
    EXPECT_EQ(o.getComponent<Probe>(), nullptr);
    // Unlike the Probe above, a Transform is refused with a logged message.
    scene().destroy(o.transform());
    EXPECT_TRUE(engine.log().containsFragment("a Transform cannot be destroyed"));
}

TEST_F(HandlesTest, CopyRemapsReferencesInsideTheCopyAndKeepsOutsideOnes) {
    GameObject& outside = make("Outside");
    GameObject& original = make("Gun");
    GameObject& barrel = scene().createObject("Barrel", &original.transform());
    auto* probe = original.addComponent<Probe>();
    auto* barrelProbe = barrel.addComponent<Probe>();
    probe->other = Ref<GameObject>(barrel);
    probe->partner = Ref<Probe>(barrelProbe);
    probe->prefab = Ref<GameObject>(outside);
    // One element inside the copied tree and one outside it show that a list is remapped element
    // by element.
    probe->targets = {Ref<GameObject>(original), Ref<GameObject>(outside)};
    probe->onPing.addListener(Ref<Object>(barrelProbe), "Ping");
    // Differs from the default of 1.5, so the check on the copy shows that the value was copied
    // and not just initialised.
    probe->amount = 7.0f;

    GameObject& copy = scene().instantiate(original, Vector3(1, 2, 3), kIdentityRotation);
    auto* copied = copy.getComponent<Probe>();
    GameObject* copiedBarrel = &copy.transform().child(0)->gameObject();
    EXPECT_EQ(copied->amount, 7.0f);
    EXPECT_EQ(copied->other.get(), copiedBarrel);
    EXPECT_EQ(copied->partner.get(), copiedBarrel->getComponent<Probe>());
    EXPECT_EQ(copied->prefab.get(), &outside);
    EXPECT_EQ(copied->targets[0].get(), &copy);
    EXPECT_EQ(copied->targets[1].get(), &outside);
    // The event's listener was remapped as well, so the copy's ping reaches the copied barrel and
    // leaves the original barrel at 0.
    copied->FirePing();
    EXPECT_EQ(copiedBarrel->getComponent<Probe>()->pings, 1);
    EXPECT_EQ(barrelProbe->pings, 0);
    EXPECT_EQ(copy.transform().position(), Vector3(1, 2, 3));
}

TEST_F(HandlesTest, CopyOfAnInactiveObjectStaysInactiveAndUncreated) {
    GameObject& original = make("Original");
    original.addComponent<Recorder>();
    original.setActive(false);
    // Drops the original's own create, enable and disable entries, so anything written afterwards
    // would come from the copy.
    journal().clear();
    GameObject& copy = scene().instantiate(original);
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_TRUE(journal().empty());
}

TEST_F(HandlesTest, SpawningATemplateRunsCreationAndEnableForTheWholeCopy) {
    GameObject& root = engine.templates().get("crate");
    EXPECT_FALSE(engine.templates().store().live());
    journal().clear();
    GameObject& spawned = scene().instantiate(root, Vector3(0, 5, 0), kIdentityRotation);
    EXPECT_EQ(spawned.name(), "Crate");
    // Creation and enabling go object by object: Crate finishes both before Lid gets its first.
    EXPECT_EQ(journal(), (std::vector<std::string>{"Crate.create", "Crate.enable", "Lid.create",
                                                   "Lid.enable"}));
    auto* probe = spawned.getComponent<Probe>();
    // The template refers to its own child and to itself.
    EXPECT_EQ(probe->other.get(), &spawned.transform().find("Lid")->gameObject());
    // Inside a template, naming the template itself is naming its root, so the copy's
    // reference points at the copy like every other reference into the tree.
    EXPECT_EQ(probe->prefab.get(), &spawned);
}

TEST_F(HandlesTest, ClassWideEventHandlersJoinAndLeaveEvenWhileRaised) {
    ClassEvent<int> died;
    std::vector<int> seen;
    // Declared ahead of the first handler, which captures it by reference; its real value is set
    // by the second join, before anything is raised.
    int second = 0;
    int first = died.join([&](int v) {
        seen.push_back(v);
        died.leave(second);  // leaving during a raise takes effect at once
    });
    second = died.join([&](int v) { seen.push_back(v * 10); });
    // The first handler adds 1 and removes the second, which would otherwise have added 10 in this
    // same raise.
    died.raise(1);
    died.leave(first);
    // Both handlers have left, so nothing is added for 2.
    died.raise(2);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_EQ(died.size(), 0u);
}

}  // namespace
}  // namespace ragbox::test
