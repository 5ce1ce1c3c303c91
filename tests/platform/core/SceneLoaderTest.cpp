/*
 * Loads scene files into a running engine and checks the objects, references and event wiring they
 * produce, and that bad or oversized files are refused. Some scenes come from the shared test
 * assets, others are written into a temporary folder by the test itself. A refused file must raise
 * a LoadError that starts with its path, and the scene loaded before it must stay whole. The last
 * test runs one scene repeatedly and compares state dumps to show that seed, input and frame time
 * decide the outcome.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include "CoreFixture.h"
#include "platform/core/LoadError.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/StateDump.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/math/Rotation.h"

namespace ragbox::test {
namespace {

class SceneLoaderTest : public CoreTest {
protected:
    // Returns the full path, which the error tests also look for at the start of the message. The
    // stream is a temporary, so the file is closed before the path is handed out.
    std::string writeScene(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(dir_);
        std::string path = dir_ + "/" + name + ".json";
        std::ofstream(path) << text;
        return path;
    }
    // The process id keeps parallel test processes out of each other's files; the destructor
    // removes the folder with everything in it.
    std::string dir_ = std::filesystem::temp_directory_path().string() + "/ragbox-loader-" +
                       std::to_string(::getpid());
    ~SceneLoaderTest() override { std::filesystem::remove_all(dir_); }
};

TEST_F(SceneLoaderTest, LoadsObjectsFieldsAndReferencesByPath) {
    engine.loadScene("wiring");
    EXPECT_EQ(scene().name(), "wiring");
    GameObject* button = scene().find("Button");
    GameObject* door = scene().find("Door");
    ASSERT_TRUE(button && door);
    auto* probe = button->getComponent<Probe>();
    EXPECT_EQ(probe->text, "button");
    EXPECT_EQ(probe->count, 2);
    EXPECT_TRUE(probe->flag);
    EXPECT_EQ(probe->offset, Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(probe->tint.a, 128 / 255.0f);
    // Bits 0 and 3 are set, so the value is 9.
    EXPECT_EQ(probe->mask.value, 0b1001);
    EXPECT_EQ(probe->weights, (std::vector<float>{0.5f, 1.5f}));
    ASSERT_EQ(probe->targets.size(), 2u);
    // A reference may name a child by its path from the root.
    EXPECT_EQ(probe->targets[1].get(), scene().find("Door/Hinge"));
    EXPECT_EQ(door->getComponent<Probe>()->partner.get(), probe);
    EXPECT_NEAR(door->transform().eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(SceneLoaderTest, SceneWiredEventCallsEachOperationWithItsArgument) {
    engine.loadScene("wiring");
    auto* probe = scene().find("Button")->getComponent<Probe>();
    auto* doorProbe = scene().find("Door")->getComponent<Probe>();
    probe->FirePing();
    EXPECT_EQ(doorProbe->received, 4.5f);
    EXPECT_EQ(doorProbe->lastWord, "open");
    EXPECT_EQ(doorProbe->lastPoint, Vector3(1, -2, 0.5f));
    // find does not return inactive objects, so null here means that the event's call reached the
    // hinge, which the test above finds after the same load.
    EXPECT_EQ(scene().find("Door/Hinge"), nullptr) << "SetActive(false) deactivated the hinge";
}

TEST_F(SceneLoaderTest, TemplateInstanceTakesOverridesAndKeepsTheRest) {
    engine.loadScene("wiring");
    GameObject* crate = scene().find("BigCrate");
    ASSERT_NE(crate, nullptr);
    auto* probe = crate->getComponent<Probe>();
    EXPECT_EQ(probe->amount, 9.0f);
    // The template's own reference has to point to the lid inside this instance.
    EXPECT_EQ(probe->other.get(), &crate->transform().find("Lid")->gameObject());
    EXPECT_EQ(crate->getComponents<Probe>().size(), 1u)
        << "an override does not add a second probe";
    EXPECT_EQ(crate->tag(), "Crate");
}

TEST_F(SceneLoaderTest, LoadingReplacesObjectsButKeepsThoseMarkedToSurvive) {
    engine.loadScene("wiring");
    GameObject& keeper = make("Keeper");
    scene().keepAcrossLoads(keeper);
    // A Ref turns false once its object is destroyed, so it can be tested after the load where a
    // plain pointer would dangle.
    Ref<GameObject> oldButton(scene().find("Button"));
    engine.loadScene("wander");
    EXPECT_FALSE(oldButton);
    EXPECT_NE(scene().find("Keeper"), nullptr);
    EXPECT_NE(scene().find("W1"), nullptr);
    engine.requestReload();
    // The reload is only requested so far, so this still refers to the old W1; the next frame
    // replaces it. Had the reload happened at once, the reference would stay valid and the check
    // below would fail.
    Ref<GameObject> w1(scene().find("W1"));
    frames(1);
    EXPECT_FALSE(w1) << "reloading builds fresh objects";
    EXPECT_NE(scene().find("W1"), nullptr);
}

struct BadScene {
    // Used as the scene's file name and as the test's name, so it has to be unique and limited to
    // letters, digits and underscores.
    const char* name;
    const char* text;
    const char* expected;  // fragment of the error after the file name
    // GoogleTest finds this by argument type and prints the short name instead of the raw bytes of
    // the struct.
    friend void PrintTo(const BadScene& bad, std::ostream* out) { *out << bad.name; }
};

class BadSceneTest : public SceneLoaderTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadSceneTest, FailsWithFileAndPlaceAndKeepsTheCurrentScene) {
    // A good scene comes first so that there is something to lose: its two roots must still be the
    // only ones after the failure.
    engine.loadScene("wander");
    const BadScene& bad = GetParam();
    std::string path = writeScene(bad.name, bad.text);
    try {
        engine.loadScene(path);
        FAIL() << "loaded a bad scene";
    } catch (const LoadError& e) {
        std::string message = e.what();
        // Searching backwards from position 0 can only match at the start, so this tests for a
        // prefix.
        EXPECT_EQ(message.rfind(path, 0), 0u) << message;
        EXPECT_NE(message.find(bad.expected), std::string::npos) << message;
    }
    EXPECT_NE(scene().find("W1"), nullptr);
    EXPECT_EQ(scene().roots().size(), 2u) << "nothing half-built is left behind";
}

// Syntax errors are placed by line and column, other faults mostly by the path of the value within
// the file. In "overflow" the number begins at the 16th character of the second line, hence
// ":2:16". The rest cover misspelt types and fields, wrong kinds of value, unresolved references,
// and templates that are missing or include themselves.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneTest,
    ::testing::Values(
        BadScene{"json", "{\"objects\": [\n  {\"name\": \"A\",}\n]}", ":2:"},
        BadScene{"overflow", "{\"objects\": [\n {\"position\": [1e400, 0, 0]}]}",
                 ":2:16: invalid JSON: number overflow parsing '1e400'"},
        BadScene{"type", R"({"objects":[{"components":[{"type":"Rigidbdy"}]}]})",
                 "/objects/0/components/0/type: unknown component type 'Rigidbdy'"},
        BadScene{"field", R"({"objects":[{"components":[{"type":"TestProbe","amout":1}]}]})",
                 "/objects/0/components/0/amout: unknown field 'amout' of TestProbe"},
        BadScene{"value", R"({"objects":[{"components":[{"type":"TestProbe","amount":"lots"}]}]})",
                 "/objects/0/components/0/amount: expected a number, got string"},
        BadScene{"intvalue", R"({"objects":[{"components":[{"type":"TestProbe","count":1.5}]}]})",
                 "/objects/0/components/0/count: expected an integer"},
        BadScene{"reference",
                 R"({"objects":[{"components":[{"type":"TestProbe","other":"Nobody"}]}]})",
                 "/objects/0/components/0/other: reference 'Nobody' names no object"},
        BadScene{
            "wrongtype",
            R"({"objects":[{"name":"X"},{"components":[{"type":"TestProbe","partner":"X"}]}]})",
            "/objects/1/components/0/partner: 'X' has no TestProbe"},
        BadScene{"cycle", R"({"objects":[{"template":"cycle_a"}]})", "cycle_a"},
        BadScene{"missing", R"({"objects":[{"template":"no_such_template"}]})",
                 "no_such_template.json: no such file"},
        BadScene{"member", R"({"objects":[{"nmae":"A"}]})",
                 "/objects/0: unknown object member 'nmae'"},
        BadScene{"vector", R"({"objects":[{"position":[1,2]}]})",
                 "/objects/0/position: expected an array of 3 numbers"}),
    [](const ::testing::TestParamInfo<BadScene>& info) { return std::string(info.param.name); });

TEST_F(SceneLoaderTest, ValuesAndObjectsNestedTooDeeplyAreRefused) {
    // The deep arrays sit under a member that has nothing to do with objects, so this needs a
    // limit on plain JSON nesting.
    std::string values =
        "{\"objects\": [], \"deep\": " + std::string(5000, '[') + std::string(5000, ']') + "}";
    std::string objects = "{\"objects\":[";
    // 140 levels exceed the 128 that objects may nest. Each level opens an object and an array,
    // and the second loop closes them in reverse.
    for (int i = 0; i < 140; ++i) objects += "{\"children\":[";
    objects += "{}";
    for (int i = 0; i < 140; ++i) objects += "]}";
    objects += "]}";
    for (const std::string& text : {values, objects}) {
        try {
            engine.loadScene(writeScene("nested", text));
            FAIL() << "loaded a scene nested too deeply";
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find("nested too deeply"), std::string::npos)
                << e.what();
        }
    }
}

TEST_F(SceneLoaderTest, EachEntryOnATemplateInstanceFillsItsOwnComponent) {
    // Two entries of one type: the first overrides the template's probe, the second adds one.
    // Both load references, which resolve into the component they were read for.
    std::string many = "\"Door\"";
    // One name before the loop and eight in it make nine targets, so the two probes' lists differ
    // in length and a mix-up between them shows.
    for (int i = 0; i < 8; ++i) many += ", \"Door\"";
    engine.loadScene(writeScene("twice", R"({"objects": [{"name": "Door"},
        {"template": "crate", "name": "Crate", "components": [
          {"type": "TestProbe", "amount": 9, "targets": ["Door"]},
          {"type": "TestProbe", "targets": [)" +
                                             many + R"(]}]}]})"));
    GameObject* crate = scene().find("Crate");
    ASSERT_NE(crate, nullptr);
    std::vector<Probe*> probes = crate->getComponents<Probe>();
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->amount, 9.0f);
    EXPECT_EQ(probes[0]->other.get(), scene().find("Crate/Lid")) << "the template's field stays";
    ASSERT_EQ(probes[0]->targets.size(), 1u);
    EXPECT_EQ(probes[0]->targets[0].get(), scene().find("Door"));
    // The second entry gives no amount, so the 9 of the first must not have leaked into it.
    EXPECT_EQ(probes[1]->amount, 1.5f);
    ASSERT_EQ(probes[1]->targets.size(), 9u);
    for (const Ref<GameObject>& target : probes[1]->targets) {
        EXPECT_EQ(target.get(), scene().find("Door"));
    }
}

TEST_F(SceneLoaderTest, ListenersWiredInALoopAreStoppedWithAnError) {
    // Loop raises its own event twice from each listener: unchecked, that recursion branches
    // without end. Chain0 -> Chain1 -> ... is a legitimate nesting of twenty raises.
    std::string chain;
    for (int i = 0; i < 20; ++i) {
        // Chain0 to Chain18 each raise the next one's event; Chain19 calls plain Ping on Chain20,
        // which counts it and ends the chain.
        const std::string operation = i < 19 ? "FirePing" : "Ping";
        chain += R"(, {"name": "Chain)" + std::to_string(i) +
                 R"(", "components": [{"type": "TestProbe",
            "onPing": [{"target": "Chain)" +
                 std::to_string(i + 1) + R"(", "operation": ")" + operation + R"("}]}]})";
    }
    // Loop's third listener pings Chain20, so the count there shows that ordinary listeners were
    // still called before the loop was stopped.
    engine.loadScene(writeScene("loop", R"({"objects": [
        {"name": "Loop", "components": [{"type": "TestProbe", "onPing": [
          {"target": "Loop", "operation": "FirePing"}, {"target": "Loop", "operation": "FirePing"},
          {"target": "Chain20", "operation": "Ping"}]}]},
        {"name": "Chain20", "components": [{"type": "TestProbe"}]})" +
                                            chain + "]}"));
    scene().find("Loop")->getComponent<Probe>()->FirePing();
    // Two self-calls per raise could give an error for each branch; exactly one is expected.
    EXPECT_EQ(engine.log().errorCount(), 1);
    EXPECT_TRUE(engine.log().containsFragment("listeners wired in a loop"))
        << "an error, not silence";
    auto* last = scene().find("Chain20")->getComponent<Probe>();
    const int pingsFromTheLoop = last->pings;
    EXPECT_GT(pingsFromTheLoop, 0);
    // Whatever tracks the nesting must be back to normal after the loop, or this legitimate chain
    // would be cut short and its single ping lost.
    scene().find("Chain0")->getComponent<Probe>()->FirePing();
    EXPECT_EQ(last->pings, pingsFromTheLoop + 1) << "after the loop, events are raised again";
    EXPECT_EQ(engine.log().errorCount(), 1);
}

/// A scene or template set refused for its size; `setUp` writes the files into `dir`.
struct HostileScene {
    const char* name;
    std::function<std::string(const std::string& dir)> setUp;  // returns the scene's path
    const char* expected;
    friend void PrintTo(const HostileScene& bad, std::ostream* out) { *out << bad.name; }
};

void writeFile(const std::string& path, const std::string& text) {
    // The parent folders are made first, because opening a stream does not create them.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << text;
}

// An object holding `levels` nested children, innermost first written as "{}".
std::string nestedObjects(int levels) {
    // Gives levels + 1 objects: for 2 it builds {"children": [{"children": [{}]}]}.
    std::string text = "{}";
    for (int i = 0; i < levels; ++i) text = R"({"children": [)" + text + "]}";
    return text;
}

// Puts the given text, such as a template entry, at the bottom of the nesting, so that depth in
// the scene and depth in the template add up.
std::string wrappedAround(int levels, const std::string& inner) {
    std::string text = inner;
    for (int i = 0; i < levels; ++i) text = R"({"children": [)" + text + "]}";
    return text;
}

// The crowd template: a root, one child, and 99 998 grandchildren, so 100 000 objects that
// a parent-and-children count would take for two.
std::string crowdTemplate() {
    std::string cells;
    // The first cell gets no comma before it. With the root and the block, 99998 cells make 100
    // 000 objects.
    for (int i = 0; i < 99998; ++i) cells += i ? ",{}" : "{}";
    return R"({"name": "Crowd", "children": [{"name": "Block", "children": [)" + cells + "]}]}";
}

// Each set-up is a function, so the large files are written only when their own test runs, and
// into that test's folder.
const HostileScene kHostileScenes[] = {
    {"ObjectsMultipliedThroughTemplates",
     [](const std::string& dir) {
         writeFile(dir + "/templates/crowd.json", crowdTemplate());
         // The error is expected at the second crowd: one object and the first crowd make 100 001,
         // which still passes, and the next 100 000 do not. The files stay small, so the count has
         // to include what templates bring in.
         writeFile(dir + "/scenes/crowds.json",
                   R"({"objects": [{"name": "OneTooMany"}, {"template": "crowd"},
                                   {"template": "crowd"}]})");
         return dir + "/scenes/crowds.json";
     },
     "/objects/2/template: too many objects in one file"},
    {"NestedTooDeeplyThroughATemplate",
     [](const std::string& dir) {
         writeFile(dir + "/templates/tower.json", nestedObjects(100));
         // 29 levels here and 100 in the template make 129, one more than allowed, although
         // neither file is too deep by itself.
         writeFile(dir + "/scenes/deep.json",
                   R"({"objects": [)" + wrappedAround(29, R"({"template": "tower"})") + "]}");
         return dir + "/scenes/deep.json";
     },
     "objects are nested too deeply"},
    {"FileLargerThan64MiB",
     [](const std::string& dir) {
         const std::string path = dir + "/scenes/huge.json";
         writeFile(path, "");
         // Growing an empty file sets its size to one byte over the limit without writing 64 MiB
         // from here. The content is zero bytes and not JSON, so the expected message only appears
         // if the size is checked before parsing.
         std::filesystem::resize_file(path, SceneLoader::kMaxFileBytes + 1);
         return path;
     },
     "the file is larger than 64 MiB"},
};

/// An engine whose asset folder is the test's own, so that tests can write templates too.
class OwnAssetsTest : public SceneLoaderTest {
protected:
    // dir_ belongs to a base class and is therefore ready before this engine is built from it.
    // Destruction runs the other way, so the engine is gone before the folder is removed.
    OwnAssetsTest() : own(ownAssets(dir_)) {}
    // Static, because it runs while the fixture's own members are still being constructed.
    static EngineOptions ownAssets(const std::string& dir) {
        EngineOptions options = makeOptions();
        options.assetRoot = dir;
        return options;
    }
    // A second engine beside the fixture's; the tests below must use this one, or their templates
    // would not be found.
    Engine own;
};

TEST_F(OwnAssetsTest, TemplateInstanceNestedUpToTheDepthLimitLoads) {
    // 28 levels in the scene and 100 in the template make 128, the deepest allowed.
    writeFile(dir_ + "/templates/tower.json", nestedObjects(100));
    writeFile(dir_ + "/scenes/fits.json",
              R"({"objects": [)" + wrappedAround(28, R"({"template": "tower"})") + "]}");
    own.loadScene(dir_ + "/scenes/fits.json");
    // 28 wrapping objects plus the tower's root and its 100 descendants. The template entry
    // becomes the tower's root and does not add an object of its own.
    EXPECT_EQ(own.scene().objectsInHierarchyOrder().size(), 28u + 101u);
}

class HostileSceneTest : public OwnAssetsTest,
                         public ::testing::WithParamInterface<HostileScene> {};

TEST_P(HostileSceneTest, IsRefusedWithAMessageAndKeepsTheCurrentScene) {
    writeFile(dir_ + "/scenes/base.json", R"({"objects": [{"name": "Base"}]})");
    // The bare name is looked up under this engine's asset folder, and the object it holds is the
    // one that must survive the refused load.
    own.loadScene("base");
    // The files are written only now, and the returned path is what the message must begin with.
    const std::string path = GetParam().setUp(dir_);
    try {
        own.loadScene(path);
        FAIL() << "loaded a hostile scene";
    } catch (const LoadError& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.rfind(path, 0), 0u) << message;
        EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
    }
    EXPECT_EQ(own.scene().objectsInHierarchyOrder().size(), 1u) << "nothing half-built is left";
    EXPECT_NE(own.scene().find("Base"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Limits, HostileSceneTest, ::testing::ValuesIn(kHostileScenes),
                         [](const ::testing::TestParamInfo<HostileScene>& info) {
                             // GoogleTest accepts only letters, digits and underscores in test
                             // names, which the table's names keep to.
                             return std::string(info.param.name);
                         });

/// Runs the wander scene with a script and returns its state dump.
std::string runWander(uint64_t seed, const std::string& script) {
    EngineOptions options;
    options.seed = seed;
    options.assetRoot = testAssets();
    options.echoLog = false;
    // Each run builds its own engine, so no state carries over from one to the next and only the
    // arguments can make the results differ.
    Engine engine(options);
    auto loaded = ScriptedInputSource::fromString(script, "test.input", engine.log());
    // The source is moved into the engine's input before the first frame, so an event scripted for
    // an early frame is not missed.
    engine.input().addSource(std::move(loaded.source));
    engine.loadScene("wander");
    // A fixed step, not measured time, keeps the run independent of the machine's speed; 120
    // frames are two simulated seconds.
    for (int i = 0; i < 120; ++i) engine.frame(1.0f / 60.0f);
    return StateDump::capture(engine).dump(1);
}

TEST_F(SceneLoaderTest, SameSeedInputAndFrameTimeGiveTheSameState) {
    // Holds the key from frame 10 to frame 40, well inside the 120 frames that are run.
    std::string script = "@10 key down d\n@40 key up d\n";
    std::string first = runWander(7, script);
    EXPECT_EQ(first, runWander(7, script));
    // These two guard the check above: if seed or input had no effect on the dump, equal dumps
    // would prove nothing.
    EXPECT_NE(first, runWander(8, script));
    EXPECT_NE(first, runWander(7, "@10 key down a\n"));
}

}  // namespace
}  // namespace ragbox::test
