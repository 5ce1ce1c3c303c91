// The snake's walk: its pace and its turns.
#include <cmath>
#include <set>

#include "game/library/spawning/Snake.h"
#include "tests/game/library/spawning/SpawningFixture.h"

namespace ragbox::test {
namespace {

// Steps a Snake through fixed 1/64 s frames and judges its walk from the trail of segment copies
// it leaves, read in hierarchy order, which the tests take as the order of laying.
class LibrarySnakeTest : public SpawningFixture {};

TEST_F(LibrarySnakeTest, LaysTwoSegmentsPerSecondOneUnitApart) {
    auto& snake = behaviourAt<Snake>("Head");
    snake.snakeBit = templateObject("Segment");
    frames(31);
    EXPECT_EQ(countOf("Segment"), 0) << "the first step waits one spawnTime";
    int frame = 31;
    // Stops on the frame the first segment appears, so the five seconds below count from it; the
    // bound ends the wait if none comes.
    while (countOf("Segment") == 0 && frame < 40) {
        frames();
        ++frame;
    }
    ASSERT_EQ(countOf("Segment"), 1);
    frames(64 * 5);  // five seconds of 1/64 s frames
    std::vector<GameObject*> segments = copiesOf("Segment");
    // The first segment plus 5 s at two per second: 1 + 10 = 11.
    ASSERT_EQ(segments.size(), 11u) << "two segments per second";
    expectNear(segments[0]->transform().position(), Vector3(0), 1e-5f);
    for (size_t i = 1; i < segments.size(); ++i) {
        Vector3 step =
            segments[i]->transform().position() - segments[i - 1]->transform().position();
        EXPECT_NEAR(glm::length(step), 1, 1e-4f) << "segment " << i;
        EXPECT_NEAR(step.y, 0, 1e-4f) << "turns are about the up axis only";
    }
}

TEST_F(LibrarySnakeTest, NeverTurnsBackOntoTheCellItJustLeft) {
    auto& snake = behaviourAt<Snake>("Head");
    snake.snakeBit = templateObject("Segment");
    snake.spawnTime = 1.0f / 64;
    frames(300);
    std::vector<GameObject*> segments = copiesOf("Segment");
    ASSERT_GT(segments.size(), 100u);
    std::set<float> headings;
    for (size_t i = 2; i < segments.size(); ++i) {
        float back = glm::length(segments[i]->transform().position() -
                                 segments[i - 2]->transform().position());
        // Two unit steps end 2 apart when straight, about 1.41 after a quarter turn and 0 after a
        // reversal, so 1 separates them.
        EXPECT_GT(back, 1.0f) << "segment " << i << " is back on the cell of segment " << i - 2;
    }
    for (GameObject* segment : segments)
        headings.insert(std::fmod(std::round(segment->transform().eulerAngles().y), 360.0f));
    // Rounding and fmod fold 360 into 0, so one heading is not counted twice.
    EXPECT_EQ(headings, (std::set<float>{0, 90, 180, 270})) << "quarter turns, all of them in time";
}

TEST_F(LibrarySnakeTest, AMissingSegmentEndsTheWalkWithOneReport) {
    behaviourAt<Snake>("Head");
    // About three seconds, long enough for a walk that continued to report again.
    frames(200);
    EXPECT_EQ(log().errorCount(), 1);
    EXPECT_TRUE(logged("missing reference 'snakeBit'"));
}

}  // namespace
}  // namespace ragbox::test
