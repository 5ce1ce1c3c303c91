#include <filesystem>
#include <fstream>

#include "CoreFixture.h"
#include "platform/core/LoadError.h"
#include "platform/core/StateDump.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/math/Rotation.h"

namespace ragbox::test {
namespace {

class SceneLoaderTest : public CoreTest {
protected:
    std::string writeScene(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(dir_);
        std::string path = dir_ + "/" + name + ".json";
        std::ofstream(path) << text;
        return path;
    }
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
    EXPECT_EQ(probe->mask.value, 0b1001);
    EXPECT_EQ(probe->weights, (std::vector<float>{0.5f, 1.5f}));
    ASSERT_EQ(probe->targets.size(), 2u);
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
    EXPECT_EQ(scene().find("Door/Hinge"), nullptr) << "SetActive(false) deactivated the hinge";
}

TEST_F(SceneLoaderTest, TemplateInstanceTakesOverridesAndKeepsTheRest) {
    engine.loadScene("wiring");
    GameObject* crate = scene().find("BigCrate");
    ASSERT_NE(crate, nullptr);
    auto* probe = crate->getComponent<Probe>();
    EXPECT_EQ(probe->amount, 9.0f);
    EXPECT_EQ(probe->other.get(), &crate->transform().find("Lid")->gameObject());
    EXPECT_EQ(crate->getComponents<Probe>().size(), 1u) << "an override does not add a second probe";
    EXPECT_EQ(crate->tag(), "Crate");
}

TEST_F(SceneLoaderTest, LoadingReplacesObjectsButKeepsThoseMarkedToSurvive) {
    engine.loadScene("wiring");
    GameObject& keeper = make("Keeper");
    scene().keepAcrossLoads(keeper);
    Ref<GameObject> oldButton(scene().find("Button"));
    engine.loadScene("wander");
    EXPECT_FALSE(oldButton);
    EXPECT_NE(scene().find("Keeper"), nullptr);
    EXPECT_NE(scene().find("W1"), nullptr);
    engine.requestReload();
    Ref<GameObject> w1(scene().find("W1"));
    frames(1);
    EXPECT_FALSE(w1) << "reloading builds fresh objects";
    EXPECT_NE(scene().find("W1"), nullptr);
}

struct BadScene {
    const char* name;
    const char* text;
    const char* expected;  // fragment of the error after the file name
    friend void PrintTo(const BadScene& bad, std::ostream* out) { *out << bad.name; }
};

class BadSceneTest : public SceneLoaderTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadSceneTest, FailsWithFileAndPlaceAndKeepsTheCurrentScene) {
    engine.loadScene("wander");
    const BadScene& bad = GetParam();
    std::string path = writeScene(bad.name, bad.text);
    try {
        engine.loadScene(path);
        FAIL() << "loaded a bad scene";
    } catch (const LoadError& e) {
        std::string message = e.what();
        EXPECT_EQ(message.rfind(path, 0), 0u) << message;
        EXPECT_NE(message.find(bad.expected), std::string::npos) << message;
    }
    EXPECT_NE(scene().find("W1"), nullptr);
    EXPECT_EQ(scene().roots().size(), 2u) << "nothing half-built is left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneTest,
    ::testing::Values(
        BadScene{"json", "{\"objects\": [\n  {\"name\": \"A\",}\n]}", ":2:"},
        BadScene{"type", R"({"objects":[{"components":[{"type":"Rigidbdy"}]}]})",
                 "/objects/0/components/0/type: unknown component type 'Rigidbdy'"},
        BadScene{"field", R"({"objects":[{"components":[{"type":"TestProbe","amout":1}]}]})",
                 "/objects/0/components/0/amout: unknown field 'amout' of TestProbe"},
        BadScene{"value", R"({"objects":[{"components":[{"type":"TestProbe","amount":"lots"}]}]})",
                 "/objects/0/components/0/amount: expected a number, got string"},
        BadScene{"intvalue", R"({"objects":[{"components":[{"type":"TestProbe","count":1.5}]}]})",
                 "/objects/0/components/0/count: expected an integer"},
        BadScene{"reference", R"({"objects":[{"components":[{"type":"TestProbe","other":"Nobody"}]}]})",
                 "/objects/0/components/0/other: reference 'Nobody' names no object"},
        BadScene{"wrongtype", R"({"objects":[{"name":"X"},{"components":[{"type":"TestProbe","partner":"X"}]}]})",
                 "/objects/1/components/0/partner: 'X' has no TestProbe"},
        BadScene{"cycle", R"({"objects":[{"template":"cycle_a"}]})", "cycle_a"},
        BadScene{"missing", R"({"objects":[{"template":"no_such_template"}]})", "no_such_template.json: cannot open"},
        BadScene{"member", R"({"objects":[{"nmae":"A"}]})", "/objects/0: unknown object member 'nmae'"},
        BadScene{"vector", R"({"objects":[{"position":[1,2]}]})", "/objects/0/position: expected an array of 3 numbers"}),
    [](const ::testing::TestParamInfo<BadScene>& info) { return std::string(info.param.name); });

TEST_F(SceneLoaderTest, ValuesAndObjectsNestedTooDeeplyAreRefused) {
    std::string values = "{\"objects\": [], \"deep\": " + std::string(5000, '[') + std::string(5000, ']') + "}";
    std::string objects = "{\"objects\":[";
    for (int i = 0; i < 140; ++i) objects += "{\"children\":[";
    objects += "{}";
    for (int i = 0; i < 140; ++i) objects += "]}";
    objects += "]}";
    for (const std::string& text : {values, objects}) {
        try {
            engine.loadScene(writeScene("nested", text));
            FAIL() << "loaded a scene nested too deeply";
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find("nested too deeply"), std::string::npos) << e.what();
        }
    }
}

/// Runs the wander scene with a script and returns its state dump.
std::string runWander(uint64_t seed, const std::string& script) {
    EngineOptions options;
    options.seed = seed;
    options.assetRoot = testAssets();
    options.echoLog = false;
    Engine engine(options);
    auto loaded = ScriptedInputSource::fromString(script, "test.input", engine.log());
    engine.input().addSource(std::move(loaded.source));
    engine.loadScene("wander");
    for (int i = 0; i < 120; ++i) engine.frame(1.0f / 60.0f);
    return StateDump::capture(engine).dump(1);
}

TEST_F(SceneLoaderTest, SameSeedInputAndFrameTimeGiveTheSameState) {
    std::string script = "@10 key down d\n@40 key up d\n";
    std::string first = runWander(7, script);
    EXPECT_EQ(first, runWander(7, script));
    EXPECT_NE(first, runWander(8, script));
    EXPECT_NE(first, runWander(7, "@10 key down a\n"));
}

}  // namespace
}  // namespace ragbox::test
