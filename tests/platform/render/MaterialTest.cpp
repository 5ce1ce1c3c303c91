/*
 * Checks how mesh renderers hold materials, first built in code and then described in scene files.
 * The tests in code follow one material between sharing and copying, and check that named
 * properties and their accessors agree. The file tests write JSON into a temporary asset folder,
 * load it as a scene and look the objects up by name. Bad content has to end in a LoadError whose
 * message leads to the file and the place in it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "RenderFixture.h"
#include "platform/core/LoadError.h"

namespace ragbox::test {
namespace {

using RenderMaterial = RenderFixture;

TEST_F(RenderMaterial, ReadingMaterialGivesTheRendererItsOwnCopy) {
    auto shared = std::make_shared<Material>("skin");
    shared->setColor({1, 0, 0, 1});
    MeshRenderer& a = makeCube({0, 0, 0}, "A");
    MeshRenderer& b = makeCube({1, 0, 0}, "B");
    a.setSharedMaterial(shared);
    b.setSharedMaterial(shared);
    // The call to material() makes the copy, so it has to come before the colour change. From here
    // on a holds own, while b still holds shared.
    std::shared_ptr<Material> own = a.material();
    own->setColor({0, 1, 0, 1});
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "skin (Instance)");
    EXPECT_EQ(shared->color(), (Color{1, 0, 0, 1})) << "the shared material is untouched";
    EXPECT_EQ(b.sharedMaterial(), shared);
    EXPECT_EQ(a.sharedMaterial(), own) << "after the copy the renderer's material is the copy";
    EXPECT_EQ(a.material(), own) << "a second read does not copy again";
    // b has not read its own material yet, so the blue set here must show up in the copy it makes
    // next. A copy taken when the material was assigned would still be red.
    shared->setColor({0, 0, 1, 1});
    EXPECT_EQ(b.material()->color(), (Color{0, 0, 1, 1})) << "b copies the shared one as it is now";
    EXPECT_EQ(shared->color(), (Color{0, 0, 1, 1}));
}

TEST_F(RenderMaterial, AssigningOwnOrSharedMaterialDecidesWhetherTheNextReadCopies) {
    MeshRenderer& cube = makeCube({0, 0, 0});
    auto given = std::make_shared<Material>("eyes");
    cube.setMaterial(given);
    EXPECT_EQ(cube.material(), given) << "an assigned own material is used as it is";
    // The same pointer goes in again, this time through the shared setter, so the next read must
    // copy. The setter used last decides, not the object passed.
    cube.setSharedMaterial(given);
    EXPECT_NE(cube.material(), given);
    MeshRenderer& bare = makeCube({0, 0, 0}, "Bare");
    ASSERT_EQ(bare.sharedMaterial(), nullptr);
    EXPECT_NE(bare.material(), nullptr) << "a renderer without a material gets a fresh default";
}

TEST_F(RenderMaterial, CopiesOfAnObjectShareItsMaterialUntilOneReadsItsOwn) {
    MeshRenderer& original = makeCube({0, 0, 0}, "Original");
    auto shared = std::make_shared<Material>("crate");
    original.setSharedMaterial(shared);
    GameObject& copy = engine.scene().instantiate(original.gameObject());
    auto* copied = copy.getComponent<MeshRenderer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->sharedMaterial(), shared);
    EXPECT_EQ(copied->mesh, original.mesh);
    // material() gives the copied object its own material before the float is stored, so the crate
    // material never gains _Cutoff. The later read finds 0.25 in that same own material.
    copied->material()->setFloat("_Cutoff", 0.25f);
    EXPECT_FALSE(shared->hasProperty("_Cutoff"));
    EXPECT_FLOAT_EQ(copied->material()->getFloat("_Cutoff"), 0.25f);
}

TEST_F(RenderMaterial, NamedPropertiesAndTheMainTextureAliases) {
    Material m("m");
    EXPECT_FALSE(m.hasProperty("_Cutoff"));
    // A float that was never set reads 0, so only hasProperty tells an unset value from a stored
    // zero.
    EXPECT_FLOAT_EQ(m.getFloat("_Cutoff"), 0);
    m.setFloat("_Cutoff", 0.7f);
    EXPECT_TRUE(m.hasProperty("_Cutoff"));
    // alphaCutoff() and the float named _Cutoff are one value. The same holds below for _MainTex
    // and the main texture accessors, and for _Color and color(): writing through one must show in
    // the other.
    EXPECT_FLOAT_EQ(m.alphaCutoff(), 0.7f);
    m.setMainTextureOffset({0.25f, 0.5f});
    EXPECT_EQ(m.getTextureOffset("_MainTex"), Vector2(0.25f, 0.5f));
    m.setTextureOffset("_DetailTex", {0.1f, 0.2f});
    EXPECT_EQ(m.getTextureOffset("_DetailTex"), Vector2(0.1f, 0.2f));
    EXPECT_EQ(m.mainTextureOffset(), Vector2(0.25f, 0.5f)) << "named offsets are kept apart";
    EXPECT_EQ(m.getTextureOffset("_BumpMap"), Vector2(0)) << "unset offsets read zero";
    m.setColor("_Color", {0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(m.color(), (Color{0.5f, 0.5f, 0.5f, 1}));
    auto texture = std::make_shared<Texture2D>(2, 2);
    m.setTexture("_MainTex", texture);
    EXPECT_EQ(m.mainTexture(), texture);
}

// Loads scenes from a temporary asset folder, so that material and texture names in the JSON lead
// to files the test has written itself.
class RenderMaterialFiles : public RenderFixture {
protected:
    // Puts the text unchanged between the brackets of the object list, so it must be JSON objects
    // separated by commas. Each call uses the same s.json, which is why the expected messages name
    // that file. A LoadError passes through to the caller.
    void load(const std::string& objects) {
        assets.write("scenes/s.json", R"({"objects": [)" + objects + "]}");
        engine.loadScene(assets.path("scenes/s.json"));
    }
    // Gives null both when no object has the name and when the object has no MeshRenderer, so a
    // null does not tell which of the two happened.
    MeshRenderer* renderer(const char* name) {
        GameObject* object = engine.scene().find(name);
        return object ? object->getComponent<MeshRenderer>() : nullptr;
    }
    TempAssets assets;
};

TEST_F(RenderMaterialFiles, ObjectsNamingOneMaterialAssetShareIt) {
    assets.write("materials/blood.json",
                 R"({"color": [0.5, 0, 0, 1], "mode": "cutout", "floats": {"_Cutoff": 1},
                     "mainTexture": {"recipe": "noise", "size": 16}})");
    load(
        R"({"name": "A", "components": [{"type": "MeshRenderer", "mesh": "capsule", "material": "blood"}]},
            {"name": "B", "components": [{"type": "MeshRenderer", "mesh": "capsule", "material": "blood"}]},
            {"name": "C", "components": [{"type": "MeshRenderer", "mesh": "sphere",
                                          "material": {"color": "#00ff00", "textureOffsets": {"_DetailTex": [0.5, 0]}}}]})");
    ASSERT_NE(renderer("A"), nullptr);
    std::shared_ptr<Material> blood = renderer("A")->sharedMaterial();
    ASSERT_NE(blood, nullptr);
    // Compares pointers: A and B must hold one object, not two with equal content. C describes its
    // material inline instead of naming a file.
    EXPECT_EQ(renderer("B")->sharedMaterial(), blood);
    EXPECT_EQ(blood->renderMode, RenderMode::Cutout);
    // The file sets _Cutoff in its floats map, and the value must come back through the accessor.
    EXPECT_FLOAT_EQ(blood->alphaCutoff(), 1);
    EXPECT_EQ(blood->color(), (Color{0.5f, 0, 0, 1}));
    ASSERT_NE(blood->mainTexture(), nullptr);
    EXPECT_EQ(blood->mainTexture()->width(), 16);
    std::shared_ptr<Material> green = renderer("C")->sharedMaterial();
    EXPECT_EQ(green->color(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(green->getTextureOffset("_DetailTex"), Vector2(0.5f, 0));
    EXPECT_EQ(renderer("C")->mesh,
              engine.services().get<RenderAssets>().primitive(PrimitiveType::Sphere));
}

TEST_F(RenderMaterialFiles, BadMaterialContentNamesTheFileAndThePlace) {
    assets.write("materials/broken.json", R"({"color": [1, 0, 0, 1], "shine": 3})");
    struct Case {
        const char* objects;
        std::vector<const char*> fragments;
    };
    // Every fragment of a row must occur in the message, in any order. In the first row the
    // unknown key sits in broken.json, so the message has to name that file as well as the scene
    // and the path of the component that uses it.
    const Case cases[] = {
        {R"({"name": "A", "components": [{"type": "MeshRenderer", "material": "broken"}]})",
         {"s.json", "/objects/0/components/0/material", "broken.json", "shine"}},
        {R"({"name": "A", "components": [{"type": "MeshRenderer", "material": "missing"}]})",
         {"s.json", "material 'missing'", "missing.json: no such file"}},
        {R"({"name": "A", "components": [{"type": "MeshRenderer", "material": "../../etc/passwd"}]})",
         {"s.json", "not an asset name"}},
        {R"({"name": "A", "components": [{"type": "MeshRenderer", "material": {"mode": "glossy"}}]})",
         {"s.json", "/objects/0/components/0/material/mode", "glossy"}},
        {R"({"name": "A", "components": [{"type": "MeshRenderer", "mesh": "teapot"}]})",
         {"s.json", "mesh 'teapot'"}},
        {R"({"name": "A", "components": [{"type": "MeshRenderer", "material": {"mainTexture": {"recipe": "plaid"}}}]})",
         {"s.json", "mainTexture/recipe", "plaid"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objects);
        try {
            load(c.objects);
            // Reached only when load() returns normally. It records the failure without throwing,
            // so the checks after the try block and the remaining rows still run.
            ADD_FAILURE() << "the scene must not load";
        } catch (const LoadError& e) {
            for (const char* fragment : c.fragments) {
                EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
            }
        }
        // Every row names its object A, so finding one here would mean that part of a refused
        // scene stayed behind.
        EXPECT_EQ(engine.scene().find("A"), nullptr) << "nothing of a failed load is left";
    }
}

// Names that cannot be a texture file: far too long, a folder, a FIFO, a link to the endless
// zero device. Each is refused at its place like any malformed scene, and a scene change to
// such a scene in the middle of a game keeps the running scene.
TEST_F(RenderMaterialFiles, ATextureThatIsNoFileIsRefusedAtItsPlace) {
    // The entries must really exist on disk for their kind to be found out. Opening a FIFO for
    // reading normally waits for a writer, and reading the zero device never reaches an end, so a
    // check made only after that could hang the test.
    std::filesystem::create_directories(assets.path("textures/folder.png"));
    ASSERT_EQ(mkfifo(assets.path("textures/fifo.png").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", assets.path("textures/zero.png"));
    struct Case {
        std::string name, expected;
    };
    // The scene gives names without an extension, while the messages show the file looked for:
    // folder becomes folder.png.
    const Case cases[] = {{std::string(5000, 't'), "is not an asset name"},
                          {"folder", "folder.png: is a folder, not a file"},
                          {"fifo", "fifo.png: is a pipe, not a file"},
                          {"zero", "zero.png: resolves to /dev/zero, outside the asset folder"}};
    for (const Case& c : cases) {
        const std::string objects =
            R"({"name": "Held", "components": [{"type": "MeshRenderer", "mesh": "cube",
            "material": {"mainTexture": ")" +
            c.name + R"("}}]})";
        try {
            load(objects);
            ADD_FAILURE() << c.name.substr(0, 20) << " loaded";
        } catch (const LoadError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("s.json: /objects/0/components/0/material/mainTexture"),
                      std::string::npos)
                << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
            // The first name alone has 5000 characters, so a message below 1000 cannot hold all of
            // it.
            EXPECT_LT(message.size(), 1000u) << "a long name is not echoed whole";
        }
    }
    // A good scene has to be running first. Kept is the object that must survive the refused
    // change below.
    load(R"({"name": "Kept"})");
    assets.write("scenes/long.json",
                 R"({"objects": [{"name": "Held", "components": [{"type": "MeshRenderer",
        "mesh": "cube", "material": {"mainTexture": ")" +
                     std::string(5000, 't') + R"("}}]}]})");
    engine.log().setEcho(false);
    // loadScene throws its LoadError at the caller, but a requested change that fails must not
    // throw out of frame(). The failure goes to the log and the game goes on with Kept.
    engine.requestSceneLoad(assets.path("scenes/long.json"));
    EXPECT_NO_THROW(frame());
    EXPECT_NE(engine.scene().find("Kept"), nullptr);
    EXPECT_TRUE(engine.log().containsFragment("scene load failed, keeping the current scene"));
}

}  // namespace
}  // namespace ragbox::test
