// Picking with the pointer through the real input facade: what a press selects, what a miss
// and a press on a UI control leave alone.
#include "EditingFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace ragbox::test {
namespace {

class EditorTest : public EditingFixture {};

TEST_F(EditorTest, APressSelectsTheObjectOfTheStruckBodyAndNeverAFixedPieceOrBlood) {
    struct Case {
        const char* what;
        bool body;          // a rigid body on the struck collider's object
        bool bodyOnParent;  // the collider is a child of a rigid body
        bool bloodInFront;  // a blood decal's collider lies between the eye and the box
    };
    for (Case c :
         {Case{"a loose box", true, false, false}, Case{"a static wall", false, false, false},
          Case{"a lid whose body is on its parent", false, true, false},
          Case{"a loose box behind a pool of blood", true, false, true}}) {
        SCOPED_TRACE(c.what);
        GameObject& thing = box("Thing", 6, c.body);
        GameObject* expected = c.body ? &thing : nullptr;
        GameObject* carrier = nullptr;
        if (c.bodyOnParent) {
            carrier = &scene().createObject("Carrier");
            carrier->transform().setPosition(view() + Vector3(0, -3, 6));
            carrier->addComponent<Rigidbody>()->setUseGravity(false);
            thing.transform().setParent(&carrier->transform());
            expected = carrier;
        }
        GameObject* blood = nullptr;
        if (c.bloodInFront) {
            blood = &box("BloodSplat", 3, false);
            blood->setTag("Decal");
        }
        nameText->text = "before";
        frames(1);
        tap(thing);
        EXPECT_EQ(editor->selectedBody.get(), expected);
        EXPECT_EQ(nameText->text, expected ? expected->name() : "before");
        for (GameObject* made : {&thing, carrier, blood})
            if (made) scene().destroy(*made);
        frames(1);
    }
}

TEST_F(EditorTest, AMissOrAPressTakenByAUiControlKeepsTheSelection) {
    GameObject& first = box("First", 6);
    frames(1);
    tap(first);
    ASSERT_EQ(editor->selectedBody.get(), &first);

    tapAt({640, 700});  // the sky above the box
    EXPECT_EQ(editor->selectedBody.get(), &first);
    EXPECT_EQ(nameText->text, "First");

    // A button laid over a second box takes the press; the box behind it is not picked.
    GameObject& second = box("Second", 6);
    first.transform().setPosition(view() + Vector3(0, 3, 6));
    GameObject& canvas = scene().createObject("Canvas");
    canvas.addComponent<Canvas>();
    GameObject& apply = scene().createObject("Apply", &canvas.transform());
    apply.addComponent<UiRect>()->sizeDelta = Vector2(200, 100);
    apply.addComponent<Image>();
    int clicks = 0;
    auto* button = apply.addComponent<Button>();
    frames(1);
    button->onClick.addListener([&clicks](const Arg&) { ++clicks; });
    tap(second);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(editor->selectedBody.get(), &first);
    EXPECT_EQ(nameText->text, "First");
}

}  // namespace
}  // namespace ragbox::test
