// The music player's crossfade and the playlist that drives it, checked on the sources'
// volumes and on the mixed output the listener hears.
#include "game/library/audio/CrossfadeOnButton.h"
#include "game/library/audio/MusicManager.h"
#include "tests/game/library/audio/AudioLibraryFixture.h"

namespace ragbox::test {
namespace {

// Sets up one object that holds a playing source and the manager. The tests start fades through
// the static Crossfade or the button form, then count the live sources: two during a fade, one
// after it.
class LibraryMusicManagerTest : public AudioLibraryTest {
protected:
    LibraryMusicManagerTest() {
        player = &scene().createObject("Music");
        oldTrack = player->addComponent<AudioSource>();
        oldTrack->clip = trackA;
        oldTrack->loop = true;
        oldTrack->play();  // play-on-awake ran when the source was added, before it had a clip
        // Added once the source already has its clip and is playing, so the manager has an old
        // track to fade from.
        manager = player->addComponent<MusicManager>();
        frames(1);
    }

    // Each level is half the one before, so a steady level names the track that is playing.
    AudioClip trackA = constantClip("A", 0.5f);
    AudioClip trackB = constantClip("B", 0.25f);
    AudioClip trackC = constantClip("C", 0.125f);
    GameObject* player = nullptr;
    AudioSource* oldTrack = nullptr;
    MusicManager* manager = nullptr;
};

TEST_F(LibraryMusicManagerTest, FadesTheNewTrackInAndTheOldOutThenRemovesTheOld) {
    ASSERT_EQ(MusicManager::Instance.get(), manager);
    EXPECT_FLOAT_EQ(level(), 0.5f);
    MusicManager::Crossfade(trackB, 0.5f);
    // Both sources sit on the same object during the fade. The old one comes first and the new one
    // second, and the index 1 below relies on that order.
    ASSERT_EQ(liveSources(*player).size(), 2u);
    AudioSource* fresh = liveSources(*player)[1];
    EXPECT_EQ(fresh->clip, trackB);
    EXPECT_FLOAT_EQ(fresh->volume(), 0.0f);
    EXPECT_TRUE(fresh->loop) << "the new source keeps the old one's looping";
    frames(15);  // a quarter second: halfway through the fade
    // With 60 frames a second this is 0.25 / 0.5 = 0.5.
    const float t = 15 * kFrame / 0.5f;
    EXPECT_NEAR(oldTrack->volume(), 1 - t, 1e-4f);
    EXPECT_NEAR(fresh->volume(), t, 1e-4f);
    // The outputs add up: 0.5 * 0.5 + 0.25 * 0.5 = 0.375. One frame moves the sum by about 0.008,
    // so the tolerance also covers a mix that is a frame behind the volumes.
    EXPECT_NEAR(level(), 0.5f * (1 - t) + 0.25f * t, 0.02f);
    // Makes 31 frames in total, one more than the 30 of a half-second fade, so rounding in the
    // summed frame times cannot leave the fade unfinished.
    frames(16);
    EXPECT_FLOAT_EQ(fresh->volume(), 1.0f);
    ASSERT_EQ(player->getComponents<AudioSource>().size(), 1u);
    EXPECT_EQ(player->getComponent<AudioSource>(), fresh);
    frames(1);
    EXPECT_FLOAT_EQ(level(), 0.25f);
}

// The switch is complete when the call returns, with no frame in between. The old source is then
// marked for destruction and no longer counts as live, but it stays a component until the next
// frame.
TEST_F(LibraryMusicManagerTest, FadeTimeZeroSwitchesAtOnce) {
    MusicManager::Crossfade(trackB, 0.0f);
    std::vector<AudioSource*> sources = liveSources(*player);
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0]->clip, trackB);
    EXPECT_FLOAT_EQ(sources[0]->volume(), 1.0f);
    EXPECT_TRUE(oldTrack->destroyRequested());
    frames(1);
    EXPECT_EQ(player->getComponents<AudioSource>().size(), 1u);
    EXPECT_FLOAT_EQ(level(), 0.25f);
}

TEST_F(LibraryMusicManagerTest, InterruptedCrossfadeRemovesTheOlderSourceAndFadesFromTheRest) {
    MusicManager::Crossfade(trackB, 1.0f);
    AudioSource* middle = liveSources(*player)[1];
    frames(30);  // half way: B at 0.5
    const float middleVolume = middle->volume();
    // Three sources exist for a moment: A is marked for destruction at once, B becomes the one
    // that fades out and C fades in.
    MusicManager::Crossfade(trackC, 1.0f);
    std::vector<AudioSource*> sources = liveSources(*player);
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_TRUE(oldTrack->destroyRequested());
    EXPECT_EQ(sources[0], middle);
    EXPECT_EQ(sources[1]->clip, trackC);
    // Halfway through the second fade B is at 0.5 * (1 - 0.5) = 0.25. A fade that started from
    // full volume would give 0.5 here.
    frames(30);
    EXPECT_NEAR(middle->volume(), middleVolume * 0.5f, 0.02f)
        << "fades from B's volume, not from 1";
    // Brings the second fade to 61 frames, just past its one second.
    frames(31);
    sources = liveSources(*player);
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0]->clip, trackC);
    EXPECT_FLOAT_EQ(level(), 0.125f);
}

TEST_F(LibraryMusicManagerTest, TheLastPlayerCreatedIsTheInstance) {
    GameObject& second = scene().createObject("SecondMusic");
    second.addComponent<AudioSource>()->clip = trackA;
    auto* latest = second.addComponent<MusicManager>();
    // The new manager takes over the static instance, so the static call below must add its source
    // to the second object and leave the first with its single one.
    frames(1);
    EXPECT_EQ(MusicManager::Instance.get(), latest);
    MusicManager::Crossfade(trackB);
    EXPECT_EQ(liveSources(second).size(), 2u);
    EXPECT_EQ(liveSources(*player).size(), 1u);
}

TEST_F(LibraryMusicManagerTest, OneArgumentFormsFadeOverOneSecond) {
    manager->ButtonCrossfade(trackB);
    // 59 frames are just short of one second and the two below make 61, so the pair of checks
    // encloses the default fade time.
    frames(59);
    EXPECT_EQ(liveSources(*player).size(), 2u);
    frames(2);
    EXPECT_EQ(liveSources(*player).size(), 1u);
}

TEST_F(LibraryMusicManagerTest, BoundButtonNamesTheClipAndReportsAnUnknownOne) {
    // The argument is a string here, not a clip, so the manager has to look the clip up by its
    // name before it can fade.
    EXPECT_EQ(player->sendMessage("ButtonCrossfade", Arg{std::string("synth:click")}), 1);
    ASSERT_EQ(liveSources(*player).size(), 2u);
    EXPECT_EQ(liveSources(*player)[1]->clip.name(), "synth:click");
    player->sendMessage("ButtonCrossfade", Arg{std::string("synth:no_such_recipe")});
    EXPECT_TRUE(logged("MusicManager on 'Music'"));
    EXPECT_EQ(liveSources(*player).size(), 2u) << "a failed lookup leaves the fade running";
}

TEST_F(LibraryMusicManagerTest, CrossfadeWithoutAPlayerIsAMissingReference) {
    scene().destroy(*player);
    // Lets the destruction finish, after which the static instance no longer refers to a living
    // manager.
    frames(1);
    EXPECT_THROW(MusicManager::Crossfade(trackB), MissingReference);
}

// The playlist sits on an object of its own, yet the checks look at the inherited player's
// sources, because the fades go through the shared manager.
class LibraryCrossfadeOnButtonTest : public LibraryMusicManagerTest {};

TEST_F(LibraryCrossfadeOnButtonTest, ThreeTracksCycleOneTwoZeroOne) {
    auto* playlist = scene().createObject("Playlist").addComponent<CrossfadeOnButton>();
    playlist->tracks = {trackA, trackB, trackC};
    // Without a fade there is exactly one live source after a press, and the level is that of a
    // single track.
    playlist->fadeTime = 0;
    // The index moves on before the fade starts, so the first press skips track 0, which the
    // fixture already plays, and after 2 it wraps to 0.
    const int expected[] = {1, 2, 0, 1};
    for (int track : expected) {
        press("Fire1");
        EXPECT_EQ(playlist->currentTrack, track);
        std::vector<AudioSource*> sources = liveSources(*player);
        ASSERT_EQ(sources.size(), 1u);
        EXPECT_EQ(sources[0]->clip, playlist->tracks[static_cast<size_t>(track)]);
        EXPECT_FLOAT_EQ(level(), track == 0 ? 0.5f : track == 1 ? 0.25f : 0.125f);
    }
}

TEST_F(LibraryCrossfadeOnButtonTest, OtherButtonsAndAnEmptyPlaylistChangeNothing) {
    auto* playlist = scene().createObject("Playlist").addComponent<CrossfadeOnButton>();
    playlist->buttonName = "Jump";
    playlist->tracks = {trackA, trackB};
    press("Fire1");
    EXPECT_EQ(playlist->currentTrack, 0);
    // Emptied before the button is bound to Fire1, so that both presses below meet an empty list;
    // the second one must not add another error.
    playlist->tracks.clear();
    playlist->buttonName = "Fire1";
    press("Fire1");
    press("Fire1");
    EXPECT_EQ(playlist->currentTrack, 0);
    EXPECT_EQ(errorCount(), 1);
    EXPECT_TRUE(logged("no tracks"));
}

}  // namespace
}  // namespace ragbox::test
