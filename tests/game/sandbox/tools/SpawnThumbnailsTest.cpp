// The spawn menu's pictures on disk: a picture kept under the template file's hash is read
// back and shown without a renderer (a headless run), a damaged file is not, and where there
// is neither a renderer nor a kept picture the tile shows its category's colour.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ToolsFixture.h"
#include "game/sandbox/SpawnThumbnails.h"
#include "platform/core/EngineServices.h"
#include "platform/render/Texture2D.h"
#include "platform/render/ThumbnailStudio.h"
#include "platform/ui/Image.h"

namespace ragbox::test {
namespace {

class KeptThumbnails : public SandboxToolsRun {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("ragbox-thumbnails-" + std::to_string(::getpid()));
        setenv("RAGBOX_CACHE_DIR", folder.c_str(), 1);
        SandboxToolsRun::SetUp();
    }
    void TearDown() override {
        setenv("RAGBOX_CACHE_DIR", "", 1);
        std::filesystem::remove_all(folder);
    }
    const SpawnCatalog::Entry& entry(const std::string& name) {
        for (const auto& e : menu->catalog().entries())
            if (e.templateName == name) return e;
        throw std::runtime_error("no entry " + name);
    }
    /// A picture whose top row is white and whose other rows are clear.
    static std::vector<std::uint8_t> whiteTopRow() {
        const int side = SpawnThumbnails::kSize;
        std::vector<std::uint8_t> pixels(size_t(side) * side * 4, 0);
        for (int x = 0; x < side; ++x)
            for (int c = 0; c < 4; ++c) pixels[size_t(x) * 4 + c] = 255;
        return pixels;
    }
    ThumbnailStudio& studio() { return run.engine.services().get<ThumbnailStudio>(); }
    std::filesystem::path folder;
};

TEST_F(KeptThumbnails, AKeptPictureIsShownWithoutARendererAndADamagedOneIsNot) {
    ASSERT_FALSE(studio().canDraw()) << "a headless run has no renderer";
    const SpawnCatalog::Entry& crate = entry("crate");
    const SpawnCatalog::Entry& bomb = entry("bomb");
    const std::string crateFile = SpawnThumbnails::cacheFile(crate.contentHash);
    ASSERT_FALSE(crateFile.empty());
    EXPECT_NE(crateFile, SpawnThumbnails::cacheFile(bomb.contentHash))
        << "each template file has its own";
    SpawnThumbnails::keep(crateFile, whiteTopRow());
    const std::string bombFile = SpawnThumbnails::cacheFile(bomb.contentHash);
    SpawnThumbnails::keep(bombFile, whiteTopRow());
    std::filesystem::resize_file(bombFile, std::filesystem::file_size(bombFile) - 1);

    EXPECT_TRUE(SpawnThumbnails::prepare(run.engine, crate));
    EXPECT_FALSE(SpawnThumbnails::prepare(run.engine, bomb)) << "a file cut short is not a picture";
    std::shared_ptr<Texture2D> shown = studio().texture(SpawnThumbnails::spriteOf(crate));
    ASSERT_NE(shown, nullptr);
    const int top = SpawnThumbnails::kSize - 1;  // a texture's rows go bottom first
    EXPECT_EQ(shown->getPixel(3, top).a, 255);
    EXPECT_EQ(shown->getPixel(3, 0).a, 0);

    run.input("key tap q");
    run.frames(2);
    run.click("SpawnMenu/SpawnPanel/TabProps");
    const std::vector<std::string> props = menu->shownTemplates();
    for (size_t i = 0; i < props.size(); ++i) {
        const Image& picture =
            run.component<Image>("SpawnMenu/SpawnPanel/Tile" + std::to_string(i) + "/Picture");
        if (props[i] == "crate") {
            EXPECT_EQ(picture.sprite, "thumbnail:crate");
        } else {
            EXPECT_EQ(picture.sprite, "")
                << props[i] << " has no picture here: its category's colour";
        }
    }
}

}  // namespace
}  // namespace ragbox::test
