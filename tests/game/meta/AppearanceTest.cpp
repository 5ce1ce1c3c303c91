// Random eyes and outfits, random materials, and a downloaded skin on one object's own material.
#include <chrono>
#include <set>
#include <thread>

#include "game/meta/CustomSkin.h"
#include "game/meta/RandomMat.h"
#include "game/meta/RandomSkin.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "tests/game/meta/MetaFixture.h"
#include "tests/platform/web/TestImages.h"
#include "tests/support/LoopbackServer.h"

namespace ragbox::test {
namespace {

// Sets up small scenes in a fresh MetaRun, attaches the behaviours that change looks, runs frames
// and compares what the renderers wear with the lists or picture supplied. The random tests fill
// lists and renderer references before the first frame, because the choice is read back right
// after it through the chosen index. The download tests fetch from a loopback server and need real
// time as well as frames, so they poll until the material changes or a warning is logged.
std::shared_ptr<Material> material(const std::string& name) {
    auto m = std::make_shared<Material>(name);
    return m;
}

MeshRenderer& renderer(MetaRun& run, const std::string& name) {
    return *run.scene().createObject(name).addComponent<MeshRenderer>();
}

// A count of 0 leaves that list empty, which is how the reported case is set up. The renderers'
// objects take `name` as a prefix, for example Human0EyeL and Human0Body, so many humans fit in
// one run.
RandomSkin& skin(MetaRun& run, const std::string& name, int irises, int outfits) {
    auto& s = *run.scene().createObject(name).addComponent<RandomSkin>();
    for (int i = 0; i < irises; ++i) s.iris.push_back(material("iris" + std::to_string(i)));
    for (int i = 0; i < outfits; ++i) s.outFit.push_back(material("outfit" + std::to_string(i)));
    s.iris1 = renderer(run, name + "EyeL");
    s.iris2 = renderer(run, name + "EyeR");
    s.outFit1 = renderer(run, name + "Body");
    return s;
}

TEST(RandomSkin, BothEyesGetTheOneIrisAndTheOutfitVaries) {
    MetaRun run;
    std::vector<RandomSkin*> humans;
    for (int i = 0; i < 12; ++i) humans.push_back(&skin(run, "Human" + std::to_string(i), 1, 3));
    run.frames(1);
    std::set<int> outfits;
    for (RandomSkin* human : humans) {
        EXPECT_EQ(human->irisNum, 0);
        EXPECT_EQ(human->iris1->material(), human->iris[0]);
        EXPECT_EQ(human->iris2->material(), human->iris[0]);
        // These two stop the test before the index is used below: a negative number cast to size_t
        // would read far outside the list.
        ASSERT_GE(human->outFitNum, 0);
        ASSERT_LT(human->outFitNum, 3);
        EXPECT_EQ(human->outFit1->material(), human->outFit[size_t(human->outFitNum)]);
        outfits.insert(human->outFitNum);
    }
    // Twelve even draws miss one of three outfits with a chance of about 3 × (2/3)^12, or 2.3%;
    // fewer humans would make that much likelier.
    EXPECT_EQ(outfits.size(), 3u) << "twelve humans draw independently";
}

TEST(RandomSkin, AnEmptyListIsReportedAndLeavesTheLooks) {
    MetaRun run;
    // Only the iris list is empty. The two outfits are present, yet the body must keep its
    // material too.
    RandomSkin& s = skin(run, "Human", 0, 2);
    const auto before = s.outFit1->sharedMaterial();
    run.frames(1);
    EXPECT_EQ(s.outFit1->sharedMaterial(), before);
    ASSERT_EQ(run.lines().size(), 1u);
    EXPECT_EQ(run.lines()[0], "RandomSkin on 'Human': the list 'iris' is empty");
}

TEST(RandomMat, GivesTheRendererOneOfItsMaterials) {
    MetaRun run;
    auto& random = *run.scene().createObject("Prop").addComponent<RandomMat>();
    random.Mat = {material("a"), material("b")};
    random.OBJ = renderer(run, "PropBody");
    run.frames(1);
    ASSERT_TRUE(random.outFitNum == 0 || random.outFitNum == 1);
    EXPECT_EQ(random.OBJ->material(), random.Mat[size_t(random.outFitNum)]);
}

// Two renderers sharing one material; the first also wears a CustomSkin of `address`.
struct SharedLook {
    SharedLook(MetaRun& run, const std::string& address) {
        shared->setMainTexture(original);
        skinned = &renderer(run, "Skinned");
        plain = &renderer(run, "Plain");
        skinned->setSharedMaterial(shared);
        plain->setSharedMaterial(shared);
        auto* custom = skinned->gameObject().addComponent<CustomSkin>();
        custom->url = address;
    }
    void runUntilSettled(MetaRun& run) {
        // At most 500 rounds with a 2 ms sleep each, so a second or more of real time for the
        // transfer. Running out of rounds just returns; the caller's checks then find neither a
        // new material nor a warning.
        for (int i = 0; i < 500 && !run.lines(Log::Level::Warning).size() &&
                        skinned->sharedMaterial() == shared;
             ++i) {
            run.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    std::shared_ptr<Material> shared = std::make_shared<Material>("shared");
    std::shared_ptr<Texture2D> original = std::make_shared<Texture2D>(2, 2);
    MeshRenderer* skinned;
    MeshRenderer* plain;
};

TEST(CustomSkin, TheDownloadedPictureGoesOnTheObjectsOwnMaterialOnly) {
    LoopbackServer server({{"/skin.png", LoopbackServer::ok(makePng(4, 3), "image/png")}});
    MetaRun run;
    SharedLook look(run, server.url("/skin.png"));
    look.runUntilSettled(run);
    ASSERT_NE(look.skinned->sharedMaterial(), look.shared)
        << "the skinned renderer has its own copy";
    const auto& texture = look.skinned->material()->mainTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->height(), 3);
    // Row 0 is the bottom, so in a picture 3 pixels high the top row is y = 2.
    EXPECT_EQ(texture->getPixel(0, 2), (Color32{255, 0, 0, 255})) << "the top row is red";
    EXPECT_EQ(texture->getPixel(0, 0), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(look.plain->sharedMaterial(), look.shared);
    EXPECT_EQ(look.shared->mainTexture(), look.original);
    EXPECT_TRUE(run.lines().empty());
}

TEST(CustomSkin, AFailedDownloadKeepsTheMaterialAndSaysWhy) {
    LoopbackServer server({{"/notapicture", LoopbackServer::ok("hello", "text/plain")}});
    // A path the server was not given, a reply that is text and not a picture, and a file address.
    // Each gets its own run, so the counts of log lines start from zero.
    for (const std::string& address : {server.url("/missing.png"), server.url("/notapicture"),
                                       std::string("file:///etc/passwd")}) {
        MetaRun run;
        SharedLook look(run, address);
        look.runUntilSettled(run);
        EXPECT_EQ(look.skinned->sharedMaterial(), look.shared) << address;
        EXPECT_EQ(look.shared->mainTexture(), look.original);
        ASSERT_EQ(run.lines().size(), 1u) << address;
        EXPECT_NE(run.lines()[0].find("image download of"), std::string::npos) << run.lines()[0];
        ASSERT_EQ(run.lines(Log::Level::Warning).size(), 1u);
        EXPECT_NE(run.lines(Log::Level::Warning)[0].find("keeping the material"),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace ragbox::test
