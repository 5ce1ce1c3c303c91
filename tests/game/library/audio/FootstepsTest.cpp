// Footstep sounds and footprints, checked on what is spawned and on the mixed output: the
// foot's own clip and the surface's sound are constants of different levels.
#include <glm/geometric.hpp>

#include "game/library/audio/AdvancedFootsteps.h"
#include "game/library/audio/FootstepMaterialProperties.h"
#include "game/library/audio/Footsteps.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "tests/game/library/audio/AudioLibraryFixture.h"

namespace ragbox::test {
namespace {

// The two feet give the tests one step that lands and one that misses, while the prop named
// Footprint stands for the decal that a step copies. Tests wire a behaviour with wire(), send it a
// step message and then look at the source, at the decals in the scene or at the mixed level.
class LibraryFootstepsTest : public AudioLibraryTest {
protected:
    LibraryFootstepsTest() {
        floor = &scene().createObject("Floor");
        floor->transform().setPosition(Vector3(0, -0.5f, 0));
        // A box 1 high centred at y = -0.5 has its top face at y = 0, which is where prints are
        // expected. It reaches 5 units from the centre along z, so the right foot at z = 20 has no
        // ground below it.
        floor->addComponent<BoxCollider>()->setSize(Vector3(10, 1, 10));
        walker = &scene().createObject("Walker");
        leftFoot = &footLocation("LeftFoot", Vector3(-0.2f, 1, 0));
        rightFoot = &footLocation("RightFoot", Vector3(0.2f, 1, 20));  // over nothing
        leftSource = &quietSource("LeftSource", ownClip);
        rightSource = &quietSource("RightSource", ownClip);
        footprint = &scene().createObject("Footprint");
        // Copies keep this tag, which is how footprints() finds them.
        footprint->setTag("Decal");
    }

    Transform& footLocation(const char* name, Vector3 position) {
        GameObject& foot = scene().createObject(name, &walker->transform());
        foot.transform().setPosition(position);
        foot.transform().setEulerAngles(Vector3(90, 0, 0));  // forward points down
        return foot.transform();
    }

    // Works for both footstep behaviours because they use the same field names. Both feet share
    // one decal, so a print does not show which foot made it.
    template <class T>
    T& wire() {
        T& steps = *walker->addComponent<T>();
        steps.leftFootLocation = leftFoot;
        steps.rightFootLocation = rightFoot;
        steps.leftFootAudioSource = leftSource;
        steps.rightFootAudioSource = rightSource;
        steps.leftFootprint = footprint;
        steps.rightFootprint = footprint;
        return steps;
    }

    // The decal used as the template carries the tag too, so it is left out and an empty result
    // means that nothing was spawned.
    std::vector<GameObject*> footprints() {
        std::vector<GameObject*> out;
        for (GameObject* decal : scene().findAllWithTag("Decal"))
            if (decal != footprint) out.push_back(decal);
        return out;
    }

    // The two levels differ, so level() alone tells which clip was heard.
    AudioClip ownClip = constantClip("own", 0.25f);
    AudioClip grassClip = constantClip("grass", 0.125f);
    GameObject* floor = nullptr;
    GameObject* walker = nullptr;
    Transform* leftFoot = nullptr;
    Transform* rightFoot = nullptr;
    AudioSource* leftSource = nullptr;
    AudioSource* rightSource = nullptr;
    GameObject* footprint = nullptr;
};

TEST_F(LibraryFootstepsTest, AStepPlaysAndLeavesAPrintFacingAlongTheNormal) {
    Footsteps& steps = wire<Footsteps>();
    frames(1);
    walker->sendMessage("LeftFootstep");
    EXPECT_TRUE(leftSource->isPlaying());
    std::vector<GameObject*> prints = footprints();
    ASSERT_EQ(prints.size(), 1u);
    const Transform& print = prints[0]->transform();
    // The ray from (-0.2, 1, 0) goes straight down and meets the floor at y = 0, so the print
    // keeps the foot's x and z and is raised by the offset alone.
    EXPECT_NEAR(glm::distance(print.position(), Vector3(-0.2f, steps.footprintOffset, 0)), 0,
                1e-4f);
    EXPECT_NEAR(glm::distance(print.forward(), Vector3(0, 1, 0)), 0, 1e-4f);
    // The mix is made at the end of a frame, so the level can be read after one more frame.
    frames(1);
    EXPECT_FLOAT_EQ(level(), 0.25f);
}

TEST_F(LibraryFootstepsTest, AStepOverNothingStillPlaysItsSound) {
    wire<Footsteps>();
    walker->sendMessage("RightFootstep");
    EXPECT_TRUE(rightSource->isPlaying());
    EXPECT_TRUE(footprints().empty());
}

TEST_F(LibraryFootstepsTest, AdvancedStepsSoundLikeTheSurface) {
    struct Case {
        const char* name;
        bool hasProperties, showFootprints;
        const char* step;
        float level;
        size_t prints;
    };
    // The surface's 0.125 is expected where the ray hits a floor with properties; without
    // properties or without a hit the foot's own 0.25 is heard and no print is left.
    const Case cases[] = {
        {"grass with prints", true, true, "LeftFootstep", 0.125f, 1},
        {"grass without prints", true, false, "LeftFootstep", 0.125f, 0},
        {"a surface without properties", false, false, "LeftFootstep", 0.25f, 0},
        {"no hit at all", true, true, "RightFootstep", 0.25f, 0},
    };
    wire<AdvancedFootsteps>();
    auto* grass = floor->addComponent<FootstepMaterialProperties>();
    grass->materialSound = grassClip;
    for (const Case& c : cases) {
        grass->showFootprints = c.showFootprints;
        // The frame that follows completes the removal, so the step already meets a bare floor.
        if (!c.hasProperties) scene().destroy(*grass);
        frames(1);
        walker->sendMessage(c.step);
        frames(1);
        EXPECT_FLOAT_EQ(level(), c.level) << c.name;
        EXPECT_EQ(footprints().size(), c.prints) << c.name;
        // A clip still playing would add to the level measured in the next case.
        leftSource->stop();
        rightSource->stop();
        for (GameObject* print : footprints()) scene().destroy(*print);
        // The pointer refers to a destroyed component by now, and the next round writes
        // showFootprints through it, so a new component must take its place.
        if (!c.hasProperties) {
            grass = floor->addComponent<FootstepMaterialProperties>();
            grass->materialSound = grassClip;
        }
    }
}

TEST_F(LibraryFootstepsTest, AFootWithoutLocationIsAMissingReference) {
    Footsteps& steps = wire<Footsteps>();
    steps.leftFootLocation = nullptr;
    // Called directly and not through sendMessage, so that the exception itself reaches the test.
    EXPECT_THROW(steps.LeftFootstep(), MissingReference);
}

}  // namespace
}  // namespace ragbox::test
