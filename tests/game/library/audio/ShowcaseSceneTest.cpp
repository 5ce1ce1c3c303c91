// The audio showcase runs headless for 600 frames with every module and no error: the
// playlist crossfades, the spectrum line follows the music, the walkers step and the crates
// knock.
#include <glm/geometric.hpp>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/render/LineRenderer.h"
#include "tests/game/library/audio/AudioLibraryFixture.h"

namespace ragbox::test {
namespace {

class LibraryAudioShowcase : public AudioLibraryTest {
protected:
    int countOf(const std::string& name) {
        int count = 0;
        for (GameObject* object : scene().objectsInHierarchyOrder())
            count += object->name() == name ? 1 : 0;
        return count;
    }
};

TEST_F(LibraryAudioShowcase, RunsSixHundredFramesAndEveryBehaviourActs) {
    engine.loadScene("library-audio");
    frames(60);
    queue.buttonDown("Fire1");  // the playlist moves on to the second theme
    frames(1);
    queue.buttonUp("Fire1");
    EXPECT_EQ(liveSources(at("Music")).size(), 2u) << "crossfading";
    float lineHeight = 0;
    int prints = 0;
    for (int i = 0; i < 539; ++i) {
        frames(1);
        auto* line = at("SpectrumLine").getComponent<LineRenderer>();
        for (int p = 0; p < line->positionCount(); ++p)
            lineHeight = std::max(lineHeight, line->getPosition(p).y);
        prints = std::max(prints, countOf("Footprint"));
    }
    for (const Log::Line& line : engine.log().lines())
        EXPECT_NE(line.level, Log::Level::Error) << line.text;
    std::vector<AudioSource*> music = liveSources(at("Music"));
    ASSERT_EQ(music.size(), 1u) << "the crossfade ended";
    std::string error;
    EXPECT_EQ(music[0]->clip,
              engine.services().get<AudioClipLibrary>().find("synth:theme:1", error))
        << error;
    EXPECT_FLOAT_EQ(music[0]->volume(), 1);
    EXPECT_GT(lineHeight, 0.01f) << "the spectrum line moves with the music";
    EXPECT_GT(prints, 0) << "the surface walker leaves footprints";
    EXPECT_GT(countOf("KnockCrate"), 0);
}

}  // namespace
}  // namespace ragbox::test
