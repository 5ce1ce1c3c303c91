// A scene opened by path finds the templates in the templates/ folder beside its scenes/
// folder before the project's, so a scene with its own templates travels as one folder.
#include <filesystem>
#include <fstream>

#include "CoreFixture.h"
#include "platform/core/LoadError.h"
#include "platform/core/TemplateLibrary.h"
#include "tests/support/TempDir.h"

namespace ragbox::test {
namespace {

// Relative names such as scenes/trip.json and templates/shed.json become sibling folders under one
// temporary directory, the layout that the lookup beside a scene depends on.
class TemplateFolderTest : public CoreTest {
protected:
    // Opening a stream does not create missing directories, so they are made first. The stream is
    // a temporary that closes at the end of its statement, so the text is on disk before loadScene
    // reads it.
    void write(const std::string& relative, const std::string& text) {
        const std::filesystem::path path = std::filesystem::path(folder.path()) / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    GameObject* find(const std::string& path) { return scene().find(path); }
    TempDir folder;
};

TEST_F(TemplateFolderTest, TheFolderBesideTheSceneComesFirstThenTheProjects) {
    // shed and lamp exist only beside the scene; crate exists in both folders.
    write("templates/shed.json", R"({"name": "Shed", "children": [{"template": "lamp"}],
        "components": [{"type": "TestProbe", "prefab": "template:lamp", "text": "shed"}]})");
    write("templates/lamp.json", R"({"name": "Lamp", "components": [{"type": "TestProbe",
        "text": "travelling lamp"}]})");
    // The project has a crate too, with amount 3 and text "default", so the text read back tells
    // which file was used.
    write("templates/crate.json", R"({"name": "Crate", "components": [{"type": "TestProbe",
        "text": "travelling crate"}]})");
    write("scenes/trip.json", R"({"objects": [{"template": "shed"}, {"template": "crate"}]})");
    engine.loadScene(folder.file("scenes/trip.json"));

    ASSERT_NE(find("Shed"), nullptr);
    ASSERT_NE(find("Shed/Lamp"), nullptr) << "a template found beside the scene finds its own";
    EXPECT_EQ(find("Shed/Lamp")->getComponent<Probe>()->text, "travelling lamp");
    Probe& shed = *find("Shed")->getComponent<Probe>();
    ASSERT_TRUE(shed.prefab) << "a template reference in a field is found there too";
    EXPECT_EQ(shed.prefab->getComponent<Probe>()->text, "travelling lamp");
    EXPECT_EQ(find("Crate")->getComponent<Probe>()->text, "travelling crate")
        << "the folder's own crate wins over the project's";

    // The project's crate is still the project's for the project's scenes.
    GameObject& projectCrate = engine.templates().get("crate");
    // Loading the folder's crate must not replace the entry of the same name in the project's
    // library.
    EXPECT_FLOAT_EQ(projectCrate.getComponent<Probe>()->amount, 3);
    EXPECT_EQ(projectCrate.getComponent<Probe>()->text, "default");
}

TEST_F(TemplateFolderTest, ATemplateMissingBesideTheSceneComesFromTheProject) {
    // No templates/ folder is written here, so the lookup has to fall through to the project. The
    // scene renames the root, which is why the crate's child is found as Borrowed/Lid.
    write("scenes/borrow.json", R"({"objects": [{"template": "crate", "name": "Borrowed"}]})");
    engine.loadScene(folder.file("scenes/borrow.json"));
    ASSERT_NE(find("Borrowed/Lid"), nullptr);
    EXPECT_FLOAT_EQ(find("Borrowed")->getComponent<Probe>()->amount, 3);
    EXPECT_EQ(engine.templates().find("crate"), &engine.templates().get("crate"));
}

TEST_F(TemplateFolderTest, ABrokenTemplateBesideTheSceneIsNamedByItsOwnFile) {
    // The file is valid JSON, but amount is a number, so the failure comes while the field is
    // loaded rather than while the text is parsed.
    write("templates/shed.json", R"({"name": "Shed", "components": [{"type": "TestProbe",
        "amount": "lots"}]})");
    write("scenes/trip.json", R"({"objects": [{"template": "shed"}]})");
    try {
        engine.loadScene(folder.file("scenes/trip.json"));
        FAIL() << "loaded a broken template";
    } catch (const LoadError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(folder.file("templates/shed.json")), std::string::npos) << message;
        EXPECT_NE(message.find("amount"), std::string::npos) << message;
    }
    // A template that failed to load must leave no entry in the project's library; find reports
    // that with null.
    EXPECT_EQ(engine.templates().find("shed"), nullptr);
}

}  // namespace
}  // namespace ragbox::test
