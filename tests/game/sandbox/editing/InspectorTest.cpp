// The edit panel on objects built in code: loading the selection as whole numbers, applying
// typed values, refusing bad text as a whole, following the pick while open, delete and spawn.
#include <glm/geometric.hpp>

#include "EditingFixture.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/math/Rotation.h"

namespace ragbox::test {
namespace {

using Texts = std::array<std::string, 9>;

// Exercises the inspector by calling its methods directly, while picking goes by pointer through
// the editor. The usual path is to tap a box so the editor holds it, open the panel so the
// inspector copies its pose into the nine fields, overwrite the fields, then call UpdatePos() to
// parse them and write the pose back. The order matters: loading happens on opening, or on a new
// pick while open, and replaces typed text. Cases that reuse a name destroy their object and run a
// frame before the next one.
class InspectorTest : public EditingFixture {
protected:
    /// Picks `object` with the pointer and opens the panel on it.
    void inspect(GameObject& object) {
        // The object must be on screen, unobstructed, and have a rigid body to be selectable.
        // Opening comes last so that the panel loads the new pick.
        tap(object);
        ASSERT_EQ(editor->selectedBody.get(), &object);
        open();
    }
    static float angleBetween(const Quaternion& a, const Quaternion& b) {
        return rotation::angle(a, b);
    }
};

// Euler angles applied about Z, then X, then Y, built without the code under test.
Quaternion zxy(float x, float y, float z) {
    // Angles are in degrees and the rightmost factor acts first. With one non-zero argument the
    // other factors are identities, so zxy(0, 90, 0) is a plain quarter turn about up.
    return rotation::angleAxis(y, axis::up) * rotation::angleAxis(x, axis::right) *
           rotation::angleAxis(z, axis::forward);
}

TEST_F(InspectorTest, LoadsWholeNumbersAndApplyingUneditedRoundsThePose) {
    struct Case {
        const char* what;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        // Position, rotation and scale, X Y Z in turn, so index 4 is the turn about Y.
        Texts loaded;
        // Where an unedited apply puts the object: the loaded texts read back as numbers, so an x
        // of 2.6 ends up at 3.
        Vector3 appliedPosition;
        Vector3 appliedScale;
    };
    // Of the halves below, the scale 2.5 giving "3" is the telling one: rounding half to even
    // would give 2, whereas 1.5 gives 2 either way.
    const Vector3 one(1);
    // clang-format off
    const Case cases[] = {
        {"a position rounds half away from zero", {2.6f, -1.4f, 1.5f}, kIdentityRotation, one,
         {"3", "-1", "2", "0", "0", "0", "1", "1", "1"}, {3, -1, 2}, one},
        {"a scale of 0.4 collapses", {0, 0, 0}, kIdentityRotation, {1, 0.4f, 2.5f},
         {"0", "0", "0", "0", "0", "0", "1", "0", "3"}, {0, 0, 0}, {1, 0, 3}},
        {"a quarter turn about Y", {0, 0, 0}, zxy(0, 90, 0), one,
         {"0", "0", "0", "0", "90", "0", "1", "1", "1"}, {0, 0, 0}, one},
        {"a turn of -90 about Y reads 270", {0, 0, 0}, zxy(0, -90, 0), one,
         {"0", "0", "0", "0", "270", "0", "1", "1", "1"}, {0, 0, 0}, one},
        {"a turn about all three axes", {0, 0, 0}, zxy(30, 45, 60), one,
         {"0", "0", "0", "30", "45", "60", "1", "1", "1"}, {0, 0, 0}, one},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& thing = box("Thing");
        frames(1);
        tap(thing);  // picked where it stands, then posed before the panel opens
        ASSERT_EQ(editor->selectedBody.get(), &thing);
        Transform& t = thing.transform();
        // The new poses lie behind the camera, which stands at z = 50 looking along +z, so a tap
        // could not reach the box there.
        t.setPositionAndRotation(c.position, c.rotation);
        t.setLocalScale(c.scale);
        open();
        EXPECT_EQ(texts(), c.loaded);
        inspector->UpdatePos();
        EXPECT_NEAR(glm::distance(t.position(), c.appliedPosition), 0, 1e-5f);
        EXPECT_NEAR(glm::distance(t.localScale(), c.appliedScale), 0, 1e-5f);
        // The turns are whole degrees on each axis, so rounding loses nothing, and 270 about Y is
        // the same turn as -90.
        EXPECT_LT(angleBetween(t.rotation(), c.rotation), 1e-2f) << "keeps the orientation";
        // UpdatePos() also leaves the parsed number in the working value.
        EXPECT_FLOAT_EQ(inspector->rotY, std::stof(c.loaded[4]));
        // Closed before the next pick: an open panel would load at the tap, before the case's pose
        // is set.
        close();
        scene().destroy(thing);
        frames(1);
    }
}

// A body part sits at (0, 0, 0) in its human; the panel shows where it is in the world.
TEST_F(InspectorTest, APartOfAGroupShowsItsPlaceAndTurnInTheWorldAndItsOwnScale) {
    GameObject& group = scene().createObject("Group");
    group.transform().setPosition(view() + Vector3(0, 0, 6));
    group.transform().setRotation(zxy(0, 20, 0));
    // 1.5 tells the two scales apart: the part's world scale would load as "2", its own loads as
    // "1".
    group.transform().setLocalScale(Vector3(1.5f));
    GameObject& part = box("Part");
    // Keeps the local values rather than the world pose, so the part's own scale stays 1 under the
    // enlarged group.
    part.transform().setParent(&group.transform(), false);
    part.transform().setLocalPosition(Vector3(0));
    part.transform().setLocalRotation(kIdentityRotation);
    frames(1);
    inspect(part);
    EXPECT_EQ(texts(), (Texts{"0", "2", "56", "0", "20", "0", "1", "1", "1"}));
    inspector->UpdatePos();
    // Written as a local position, the height 2 would end at 1.6 + 1.5 * 2 = 4.6, and a local turn
    // of 20 would read 40 in the world.
    EXPECT_NEAR(glm::distance(part.transform().position(), Vector3(0, 2, 56)), 0, 1e-4f);
    EXPECT_LT(angleBetween(part.transform().rotation(), zxy(0, 20, 0)), 1e-2f);
    EXPECT_EQ(part.transform().localScale(), Vector3(1));
}

TEST_F(InspectorTest, ApplyingTypedValuesMovesTurnsAndScalesAndLogsOnce) {
    GameObject& thing = box("Thing");
    frames(1);
    inspect(thing);
    // A leading space, a plus sign, an exponent and a thousands comma are accepted, so "1,000" is
    // 1000.
    type({" 1.5", "+2", "-3e0", "30", "45", "60", "2", "0.5", "1,000"});
    inspector->UpdatePos();
    const Transform& t = thing.transform();
    // The box has no parent, so local and world values agree. Typed fractions survive: rounding
    // belongs to loading, not to applying.
    EXPECT_NEAR(glm::distance(t.localPosition(), Vector3(1.5f, 2, -3)), 0, 1e-5f);
    EXPECT_LT(angleBetween(t.localRotation(), zxy(30, 45, 60)), 1e-2f);
    EXPECT_NEAR(glm::distance(t.localScale(), Vector3(2, 0.5f, 1000)), 0, 1e-3f);
    EXPECT_FLOAT_EQ(inspector->posX, 1.5f);
    EXPECT_FLOAT_EQ(inspector->scaleZ, 1000);
    // One line for the whole apply, not one per field.
    EXPECT_EQ(updatedLines(), 1);
}

TEST_F(InspectorTest, ATextThatIsNotANumberAppliesNothingAtAll) {
    struct Case {
        size_t field;
        const char* text;
    };
    GameObject& thing = box("Thing");
    frames(1);
    inspect(thing);
    const Vector3 position = thing.transform().localPosition();
    const float posX = inspector->posX;
    // Fields 0, 4, 8 and 2 are X position, Y rotation, Z scale and Z position. "1e39" is well
    // formed but beyond the largest float, about 3.4e38, and is refused too.
    for (Case c : {Case{0, ""}, Case{4, "abc"}, Case{8, "2x"}, Case{2, "1e39"}}) {
        SCOPED_TRACE(testing::Message() << "field " << c.field << " '" << c.text << "'");
        // The other eight texts are valid and differ from the current pose, so applying field by
        // field would show: with field 8 bad, the box would already stand at (7, 7, 7).
        Texts edited{"7", "7", "7", "10", "20", "30", "2", "2", "2"};
        edited[c.field] = c.text;
        type(edited);
        inspector->UpdatePos();
        // Exact comparison works because no frame runs inside the loop.
        EXPECT_EQ(thing.transform().localPosition(), position);
        EXPECT_EQ(thing.transform().localRotation(), kIdentityRotation);
        EXPECT_EQ(thing.transform().localScale(), Vector3(1));
        EXPECT_EQ(inspector->posX, posX) << "the working values stay too";
        EXPECT_EQ(updatedLines(), 0);
    }
}

TEST_F(InspectorTest, TheOpenPanelFollowsEachNewPickAndActsOnIt) {
    GameObject& first = box("First", 6);
    GameObject& second = box("Second", 8);
    // Moved 2 units aside; straight behind "First", the tap would strike that box instead.
    second.transform().setPosition(view() + Vector3(2, 0, 8));
    frames(1);
    inspect(first);
    EXPECT_EQ(texts()[2], "56");
    tap(second);
    ASSERT_EQ(editor->selectedBody.get(), &second);
    EXPECT_EQ(nameText->text, "Second");
    EXPECT_EQ(inspector->selectedObject.get(), &second) << "without closing the panel";
    EXPECT_EQ(texts()[0], "2");
    EXPECT_EQ(texts()[2], "58");
    type({"2", "9", "58", "0", "0", "0", "1", "1", "1"});
    inspector->UpdatePos();
    EXPECT_FLOAT_EQ(second.transform().position().y, 9);
    EXPECT_NE(first.transform().position().y, 9);

    // Acts on the current pick, "Second". After the next frame the Ref reads as empty, while the
    // plain reference `second` must not be used any more.
    inspector->delete_();
    frames(1);
    EXPECT_EQ(scene().find("Second"), nullptr);
    EXPECT_FALSE(inspector->selectedObject);
    ASSERT_NE(scene().find("First"), nullptr);
    // The panel is still open, so the tap alone reloads it.
    tap(first);
    EXPECT_EQ(inspector->selectedObject.get(), &first);
    EXPECT_EQ(texts()[1], "2");  // 1.6 above the ground
}

TEST_F(InspectorTest, WithoutALiveSelectionNothingChanges) {
    // Nine different values, so that a field reset or swapped would show.
    const Texts typed{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    type(typed);
    open();  // nothing picked yet
    EXPECT_EQ(texts(), typed) << "the fields stay as they were";
    // Both calls have to cope with an empty selection.
    inspector->UpdatePos();
    inspector->delete_();
    frames(1);
    EXPECT_EQ(updatedLines(), 0);

    GameObject& thing = box("Thing");
    frames(1);
    // Closed first so that inspect() really opens the panel instead of activating one that is
    // already active.
    close();
    inspect(thing);
    inspector->delete_();
    frames(1);
    ASSERT_EQ(scene().find("Thing"), nullptr);
    // The same calls again, now with a selection that existed and was destroyed; reopening then
    // checks the loading step as well.
    type(typed);
    inspector->UpdatePos();
    inspector->delete_();
    close();
    open();
    frames(1);
    EXPECT_EQ(texts(), typed);
    EXPECT_EQ(updatedLines(), 0);
    for (const Log::Line& line : engine.log().lines())
        EXPECT_NE(line.level, Log::Level::Error) << line.text;
}

TEST_F(InspectorTest, SpawnPlacesTheTemplateOnASurfaceWithinTenUnitsFacingOutOfIt) {
    struct Case {
        const char* what;
        float wallDistance;  // 0: no wall, open sky
        float wallYaw;
        bool spawns;
    };
    // Set directly, and nothing is picked in this test: spawning needs a template, not a
    // selection.
    inspector->selectedSpawnObject = &engine.templates().get("crate");
    open();
    for (Case c :
         {Case{"open sky", 0, 0, false}, Case{"a wall 12 units away", 12, 0, false},
          Case{"a wall 9 units away", 9, 0, true}, Case{"a wall turned 30 degrees", 9, 30, true}}) {
        SCOPED_TRACE(c.what);
        GameObject* wall = nullptr;
        if (c.wallDistance > 0) {
            wall = &scene().createObject("Wall");
            // The centre sits half the 0.2 thickness beyond wallDistance, which puts the near face
            // of an unturned wall exactly at that distance.
            wall->transform().setPosition(view() + Vector3(0, 0, c.wallDistance + 0.1f));
            wall->transform().setRotation(zxy(0, c.wallYaw, 0));
            wall->addComponent<BoxCollider>()->setSize(Vector3(6, 6, 0.2f));
        }
        frames(1);
        inspector->spawn();
        GameObject* spawned = scene().find("Crate");
        ASSERT_EQ(spawned != nullptr, c.spawns);
        if (spawned) {
            // The face towards the camera is the box's -forward side, turned with the wall.
            const Vector3 normal = zxy(0, c.wallYaw, 0) * -axis::forward;
            const Transform& t = spawned->transform();
            // The near face meets the ray 0.1 / cos(yaw) before the wall's centre: 9.1 - 0.1 = 9
            // unturned, and 9.1 - 0.115 = 8.985 at 30 degrees.
            const float onRay = c.wallDistance + 0.1f - 0.1f / std::cos(glm::radians(c.wallYaw));
            EXPECT_NEAR(glm::distance(t.position(), view() + Vector3(0, 0, onRay)), 0, 0.05f)
                << "at the hit point";
            // 0.999 admits about 2.6 degrees. Up is checked separately, because forward alone
            // leaves the roll about the normal open.
            EXPECT_GT(glm::dot(t.forward(), normal), 0.999f) << "facing out of the wall";
            EXPECT_GT(t.up().y, 0.85f) << "upright";
            // Removed so that the next case's find("Crate") cannot meet this one.
            scene().destroy(*spawned);
        }
        if (wall) scene().destroy(*wall);
        frames(1);
    }
    inspector->selectedSpawnObject = nullptr;
    // Its face is 4.5 units ahead, well within reach, so the missing template is what stops the
    // spawn.
    GameObject& wall = box("Wall", 5, false);
    frames(1);
    inspector->spawn();
    EXPECT_EQ(scene().find("Crate"), nullptr) << "no template, nothing placed";
    scene().destroy(wall);
}

}  // namespace
}  // namespace ragbox::test
