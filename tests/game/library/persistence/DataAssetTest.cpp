// The data asset as a file of its own that scenes name, and the example that reads it.
#include <filesystem>
#include <fstream>

#include "game/library/persistence/DataAssetReferenceExample.h"
#include "platform/core/LoadError.h"
#include "platform/core/TemplateLibrary.h"
#include "tests/game/library/persistence/PersistenceFixture.h"

namespace ragbox::test {
namespace {

// Loads small scenes that name a data asset and checks both outcomes: what two readers do with a
// good file, and the LoadError that a bad or absent one raises. The fixture prepares a temporary
// folder and registers the marker template, write() puts files in place, and sceneNaming() wraps
// an asset name in a scene. The asset file has to be written before loadScene(), because loading
// is what reads and checks it. markers() then shows what was spawned.
class LibraryDataAssetTest : public ::testing::Test {
protected:
    LibraryDataAssetTest() {
        std::filesystem::create_directories(dir.file("scenes"));
        std::filesystem::create_directories(dir.file("data"));
        // The template object is made in the template store, not in the scene, so markers() finds
        // only the copies that readers spawn.
        GameObject& marker = run.engine.templates().store().createObject("Marker");
        run.engine.templates().add("marker", marker);
    }
    void write(const std::string& relative, const std::string& text) {
        std::ofstream(dir.file(relative)) << text;
    }
    /// A scene whose two readers name the asset `asset`; returns its path.
    std::string sceneNaming(const std::string& asset) {
        write("scenes/reader.json", R"({"objects": [
          {"name": "ReaderA", "components": [{"type": "DataAssetReferenceExample", "dataAssetReference": ")" +
                                        asset + R"("}]},
          {"name": "ReaderB", "components": [{"type": "DataAssetReferenceExample", "dataAssetReference": ")" +
                                        asset + R"("}]}]})");
        return dir.file("scenes/reader.json");
    }
    std::vector<GameObject*> markers() {
        std::vector<GameObject*> out;
        for (GameObject* object : run.scene().objectsInHierarchyOrder())
            if (object->name() == "Marker") out.push_back(object);
        return out;
    }

    // Declared before run, so it is destroyed after it: the folder object outlives the engine that
    // reads from it.
    TempDir dir;
    ProgramRun run{":memory:"};
};

TEST_F(LibraryDataAssetTest, ScenesShareTheAssetFileAndTheExampleLogsAndSpawnsFromIt) {
    write(
        "data/numbers.json",
        R"({"exampleFloat": 2.5, "exampleVector": [1, 2, 3], "templateReference": "template:marker"})");
    run.engine.loadScene(sceneNaming("numbers"));
    run.frames(1);
    int logged = 0;
    for (const Log::Line& line : run.log().lines()) logged += line.text == "2.5" ? 1 : 0;
    EXPECT_EQ(logged, 2) << "each reader logs the asset's number";
    std::vector<GameObject*> placed = markers();
    ASSERT_EQ(placed.size(), 2u);
    for (GameObject* marker : placed)
        EXPECT_NEAR(glm::distance(marker->transform().position(), Vector3(1, 2, 3)), 0, 1e-6f);
    auto* reader = run.scene().findByPath("ReaderA")->getComponent<DataAssetReferenceExample>();
    EXPECT_EQ(reader->dataAssetReference->assetName(), "numbers");
    EXPECT_EQ(run.log().errorCount(), 0);
}

TEST_F(LibraryDataAssetTest, BadAssetsAreReportedWithTheFileAndPlace) {
    struct Case {
        const char* content;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"exampleFloat": "two"})", "/exampleFloat"},
        {R"({"exampleFloat": 1, "colour": 3})", "unknown member 'colour'"},
        {R"({"templateReference": "Floor"})", "expected a template reference"},
        {R"([1, 2])", "a data asset is a name or an object"},
        {R"({"exampleFloat": )", "invalid JSON"},
    };
    // Every pass rewrites the same file name, so each load has to read the file afresh for the
    // message to match its own case.
    for (const Case& c : cases) {
        write("data/broken.json", c.content);
        try {
            run.engine.loadScene(sceneNaming("broken"));
            // Records a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded " << c.content;
        } catch (const LoadError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("broken.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
        // A refused load must not have let a reader spawn its marker first.
        EXPECT_TRUE(markers().empty());
    }
}

TEST_F(LibraryDataAssetTest, AnAssetThatDoesNotExistOrLeavesItsFolderIsRefused) {
    // The second name climbs out of the data folder to the scene file that sceneNaming() has just
    // written. That file exists, so its absence cannot be the reason for the refusal.
    for (const char* name : {"absent", "../scenes/reader"}) {
        EXPECT_THROW(run.engine.loadScene(sceneNaming(name)), LoadError) << name;
    }
}

}  // namespace
}  // namespace ragbox::test
