// The self-growing tree: how many twigs fractional iterations and splits make, when the
// twigs are parented, and how the shared wind moves them.
#include "game/library/spawning/RecursionTree.h"
#include "platform/math/Rotation.h"
#include "platform/render/GizmoPass.h"
#include "tests/game/library/spawning/SpawningFixture.h"

namespace ragbox::test {
namespace {

/// A tree root "Tree" growing copies of a twig template "Twig".
RecursionTree& plantTree(SpawningWorld& world, float iterations, float splits) {
    // Takes the world as a parameter, so it serves both the fixture itself and the fresh worlds
    // made for single cases. The template's iterations are left alone because a grown copy gets
    // its own count, one less than its parent's.
    GameObject& twig = world.templateObject("Twig");
    auto* twigTree = twig.addComponent<RecursionTree>();
    twigTree->twigReference = twig;  // a copy of the twig grows copies of itself
    twigTree->splits = splits;       // copies keep their template's splits
    auto& tree = world.behaviourAt<RecursionTree>("Tree");
    tree.twigReference = twig;
    tree.iterations = iterations;
    tree.splits = splits;
    return tree;
}

class LibraryRecursionTreeTest : public SpawningFixture {};

TEST_F(LibraryRecursionTreeTest, FractionalIterationsStopAndFractionalSplitsRoundUp) {
    struct Case {
        float iterations, splits;
        int twigs;
    };
    // Each level multiplies by the splits rounded up, and a twig with less than one iteration left
    // doesn't grow. 3 and 3 give 3 + 9 + 27 = 39; 2 and 2.5 give 3 + 9 = 12; 2.2 and 1 run 2.2,
    // 1.2, 0.2 and stop after two twigs.
    const Case cases[] = {{3, 3, 39},   {0.5f, 3, 0}, {1, 2.5f, 3}, {2, 2.5f, 12},
                          {1.5f, 2, 2}, {3, 0, 0},    {2.2f, 1, 2}};
    for (const Case& c : cases) {
        SpawningWorld world;
        plantTree(world, c.iterations, c.splits);
        world.frames(8);
        EXPECT_EQ(world.countOf("Twig"), c.twigs)
            << "iterations " << c.iterations << " splits " << c.splits;
        EXPECT_EQ(world.log().errorCount(), 0);
    }
}

// 40 levels of 4 splits would be 4^40 twigs: the tree grows only the levels that fit in its
// budget (4 + 16 + ... + 4096 = 5460 twigs) and says so once.
TEST_F(LibraryRecursionTreeTest, ATreeTooLargeForTheBudgetGrowsOnlyTheLevelsThatFit) {
    SpawningWorld world;
    plantTree(world, 40, 4);
    world.frames(3);
    EXPECT_EQ(world.countOf("Twig"), 5460);
    // The extra one is the root, which counts against the budget as well. A seventh level would
    // add another 16384 twigs.
    EXPECT_LE(world.countOf("Twig") + 1, RecursionTree::kMaxTwigs);
    EXPECT_EQ(world.log().errorCount(), 0);
    int warnings = 0;
    for (const Log::Line& line : world.log().lines()) {
        // Matches both the level and the text, so the sum counts only this warning, and the check
        // for 1 shows that the grown twigs don't repeat it.
        warnings += line.level == Log::Level::Warning &&
                    line.text.find("growing 6 levels") != std::string::npos;
    }
    EXPECT_EQ(warnings, 1);

    SpawningWorld wide;  // one level whose splits alone pass the budget
    plantTree(wide, 1, 1e9f);
    wide.frames(2);
    // Here a single level is cut short instead of being dropped whole: the root takes one place
    // and the copies fill the rest.
    EXPECT_EQ(wide.countOf("Twig"), RecursionTree::kMaxTwigs - 1);
}

TEST_F(LibraryRecursionTreeTest, ChildrenGrowAtTheTipAndAreParentedInTheFirstFrame) {
    RecursionTree& tree = plantTree(*this, 1, 3);
    tree.twigLength = 2;
    tree.spreadAngle = 30;
    tree.transform().setPosition(Vector3(0, 1, 0));
    tree.transform().setRotation(rotation::fromEuler(Vector3(-90, 0, 0)));  // forward = up
    frames();
    ASSERT_EQ(tree.transform().childCount(), 3);
    for (GameObject* twig : copiesOf("Twig")) {
        EXPECT_EQ(twig->transform().parent(), &tree.transform());
        // The root stands at height 1 and points up with a length of 2, so its tip is at 3.
        expectNear(twig->transform().position(), Vector3(0, 3, 0), 1e-4f);
        // Rounding can push the dot product of two unit vectors slightly past 1, where acos
        // returns NaN; the clamp prevents that.
        const float spread = glm::degrees(std::acos(
            glm::clamp(glm::dot(twig->transform().forward(), Vector3(0, 1, 0)), -1.0f, 1.0f)));
        EXPECT_LE(spread, 30.01f);
        auto* grown = twig->getComponent<RecursionTree>();
        // A copy must not act as a root, and its count has gone from the parent's 1 down to 0,
        // which ends the growth.
        EXPECT_FALSE(grown->root);
        EXPECT_FLOAT_EQ(grown->iterations, 0);
    }
}

TEST_F(LibraryRecursionTreeTest, TwigsSwayTowardsTheSharedWindWithinTheWindAngle) {
    RecursionTree& tree = plantTree(*this, 1, 2);
    tree.windAngle = 10;
    // Equal bounds take the chance out of the time between wind changes, so several fall within
    // the frames below.
    tree.minWindChangeTime = tree.maxWindChangeTime = 0.5f;
    frames();
    const Quaternion rest = tree.transform().rotation();
    // `goalRotation` is static and shared by all trees, so it can carry over from an earlier test.
    // The check at the end therefore compares it with a value taken in this one.
    const Quaternion firstGoal = RecursionTree::goalRotation;
    float largest = 0;
    for (int i = 0; i < 150; ++i) {
        frames();
        // The sway can swing back towards rest, so the largest angle over the run is kept rather
        // than the last.
        largest = std::max(largest, rotation::angle(tree.transform().rotation(), rest));
    }
    EXPECT_GT(largest, 0.5f) << "the wind moves the twig";
    EXPECT_LE(largest, 10.01f) << "but never further than windAngle from its rest pose";
    EXPECT_GT(rotation::angle(RecursionTree::goalRotation, firstGoal), 1e-3f) << "the wind changed";
}

TEST_F(LibraryRecursionTreeTest, OnlyTheRootDrawsItsWindRayInTheGizmoPass) {
    RecursionTree& tree = plantTree(*this, 2, 2);
    tree.transform().setPosition(Vector3(1, 2, 3));
    frames(3);
    // 2 + 4 twigs, each with a tree component of its own, must exist first; otherwise a single
    // line would prove nothing about them staying silent.
    ASSERT_EQ(countOf("Twig"), 6);
    const std::vector<GizmoLine> lines = GizmoPass::run(engine, nullptr);
    ASSERT_EQ(lines.size(), 1u) << "one ray, from the root alone";
    expectNear(lines[0].from, tree.transform().position(), 1e-5f);
    // The ray is the root's forward direction turned by the shared goal, so it is one unit long
    // and shows the wind's target rather than the current sway.
    const Vector3 along = RecursionTree::goalRotation * tree.transform().forward();
    expectNear(lines[0].to - lines[0].from, along, 1e-5f);
    EXPECT_EQ(lines[0].color, (Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace ragbox::test
