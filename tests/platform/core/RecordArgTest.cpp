// A plain record passed through a named message reaches each receiver as its own copy, and a
// receiver that takes a record refuses any other kind of argument with a logged error.
#include "CoreFixture.h"
#include "platform/core/RecordArg.h"

namespace ragbox::test {
namespace {

struct Impact {
    float strength = 0;
    Vector3 point{0};
};

// Two of these can sit on one object, and each keeps what it was handed in its own vector, so the
// test can tell the receivers apart.
class ImpactSink : public Behaviour {
public:
    std::vector<Impact> received;
    void Hit(Impact impact) { received.push_back(impact); }
    // Registering the method under this name lets sendMessage find it from the string "Hit".
    static void describe(TypeBuilder<ImpactSink>& t) { t.op("Hit", &ImpactSink::Hit); }
};

class RecordArgTest : public CoreTest {
protected:
    RecordArgTest() { registerType<ImpactSink, Behaviour>("TestImpactSink"); }
};

TEST_F(RecordArgTest, EveryReceiverGetsTheRecordAndKeepsItAfterTheCarrierIsGone) {
    GameObject& target = make("Target");
    auto* first = target.addComponent<ImpactSink>();
    auto* second = target.addComponent<ImpactSink>();
    {
        // The inner block ends the carrier's life before the checks, so the values read below can
        // only come from what the sinks stored.
        RecordArg<Impact> carried(Impact{4.5f, {1, 2, 3}});
        EXPECT_EQ(target.sendMessage("Hit", carried.ref()), 2);
    }
    for (ImpactSink* sink : {first, second}) {
        ASSERT_EQ(sink->received.size(), 1u);
        EXPECT_EQ(sink->received[0].strength, 4.5f);
        EXPECT_EQ(sink->received[0].point, Vector3(1, 2, 3));
    }
}

TEST_F(RecordArgTest, ArgumentsOfAnotherKindAreRefusedWithTheOperationNamed) {
    GameObject& target = make("Target");
    auto* sink = target.addComponent<ImpactSink>();
    struct Other {
        int n = 0;
    };
    // Named rather than temporary, so the carrier is still alive while the loop sends the
    // reference taken from it.
    RecordArg<Other> wrongRecord(Other{1});
    const Arg wrongArguments[] = {Arg{2.0f}, Arg{std::string("hit")}, Arg{Ref<Object>(&target)},
                                  wrongRecord.ref(), Arg{}};
    for (const Arg& argument : wrongArguments) {
        // Without clearing, the error logged for the first argument would satisfy the check for
        // each later one.
        engine.log().clear();
        target.sendMessage("Hit", argument);
        EXPECT_TRUE(engine.log().containsFragment("Hit takes record")) << argKindName(argument);
    }
    EXPECT_TRUE(sink->received.empty());
}

}  // namespace
}  // namespace ragbox::test
