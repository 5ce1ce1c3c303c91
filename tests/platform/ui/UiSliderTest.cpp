// Slider values: clamping and rounding, one value-changed event per actual change, scene
// files in any field order, and dragging with the pointer.
#include "UiFixture.h"
#include "platform/ui/Slider.h"

namespace ragbox::test {
namespace {

using UiSlider = UiTest;

TEST_F(UiSlider, ValueChangedFiresOncePerActualChange) {
    Slider& slider = control<Slider>("Volume", {100, 100}, {200, 20});
    EventLog changes;
    changes.listen(slider.onValueChanged);
    // With the range 0..1 and a start at 0, the repeated 0.5 is silent, 2 clamps to 1 and is
    // reported, 3 clamps to the same 1 and is not, -1 clamps to 0 and is reported, and the final 0
    // changes nothing.
    for (float v : {0.5f, 0.5f, 0.7f, 2.0f, 3.0f, -1.0f, 0.0f}) slider.setValue(v);
    EXPECT_EQ(changes.floats(), (std::vector<float>{0.5f, 0.7f, 1.0f, 0.0f}));
    EXPECT_EQ(slider.value(), 0);
}

TEST_F(UiSlider, WholeNumbersRoundAndOnlyRealChangesFire) {
    Slider& slider = control<Slider>("Count", {100, 100}, {200, 20});
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    EventLog changes;
    changes.listen(slider.onValueChanged);
    // 3.6 and 4.2 both round to 4, so the second is silent. 2.5 must give 2, not 3, and 99 is
    // clamped to 10.
    for (float v : {3.4f, 3.6f, 4.2f, 2.5f, 99.0f}) slider.setValue(v);
    EXPECT_EQ(changes.floats(), (std::vector<float>{3, 4, 2, 10}));
}

TEST_F(UiSlider, QuietSettersAndNanRaiseNothing) {
    Slider& slider = control<Slider>("Volume", {100, 100}, {200, 20});
    EventLog changes;
    changes.listen(slider.onValueChanged);
    slider.setValueWithoutNotify(0.3f);
    // NaN compares unequal to everything, itself included, so a plain "has it changed" test would
    // let it through; the old value has to stay.
    slider.setValue(std::nanf(""));
    EXPECT_EQ(changes.count(), 0u);
    EXPECT_FLOAT_EQ(slider.value(), 0.3f);
}

TEST_F(UiSlider, ReadValueStaysInRangeWhateverTheFieldOrder) {
    engine.loadScene("sliders");
    const struct {
        const char* name;
        float value;
    } cases[] = {{"ValueFirst", 50}, {"AboveRange", 100}, {"Reversed", -5}};
    for (const auto& c : cases) {
        auto* slider = engine.scene().find(std::string("Canvas/") + c.name)->getComponent<Slider>();
        EXPECT_EQ(slider->value(), c.value) << c.name;
    }
    // Narrowing the range later pulls the read value in too.
    auto* slider = engine.scene().find("Canvas/ValueFirst")->getComponent<Slider>();
    // No set call follows, so value() itself has to bring the 50 down to the new limit.
    slider->maxValue = 20;
    EXPECT_EQ(slider->value(), 20);
}

// The slider spans x 0..200; a press puts the value under the pointer and a drag follows.
TEST_F(UiSlider, PointerPressAndDragSetTheValue) {
    Slider& slider = control<Slider>("Volume", {100, 100}, {200, 20});
    slider.maxValue = 100;
    EventLog changes;
    changes.listen(slider.onValueChanged);
    // 50 of 200 pixels is a quarter of the way, hence 25 of 100.
    pressAt({50, 100});
    EXPECT_FLOAT_EQ(slider.value(), 25);
    dragTo({150, 300});  // off the slider vertically: the press still drags it
    EXPECT_FLOAT_EQ(slider.value(), 75);
    dragTo({150, 300});  // no motion, no change, no event
    // Far beyond the right end, so the value stops at the maximum.
    dragTo({900, 100});
    EXPECT_FLOAT_EQ(slider.value(), 100);
    releaseAt({900, 100});
    // Would give 10 if the release had not ended the drag.
    dragTo({20, 100});  // released: moving the pointer no longer drags
    EXPECT_FLOAT_EQ(slider.value(), 100);
    EXPECT_EQ(changes.floats(), (std::vector<float>{25, 75, 100}));
}

TEST_F(UiSlider, ReversedAndVerticalDirectionsMapThePointer) {
    // Both axes run 0..200. A press at x 50 is a quarter from the left and so 0.75 from the right;
    // y 20 is 0.1 from the bottom and 0.9 from the top.
    const struct {
        SliderDirection direction;
        Vector2 press;
        float value;
    } cases[] = {{SliderDirection::RightToLeft, {50, 100}, 0.75f},
                 {SliderDirection::BottomToTop, {100, 20}, 0.1f},
                 {SliderDirection::TopToBottom, {100, 20}, 0.9f}};
    // Square, so that horizontal and vertical directions have the same 200 pixels of travel. The
    // slider is shared by the rows, each of which expects a value different from the last.
    Slider& slider = control<Slider>("Gauge", {100, 100}, {200, 200});
    for (const auto& c : cases) {
        slider.direction = c.direction;
        clickAt(c.press);
        EXPECT_FLOAT_EQ(slider.value(), c.value);
    }
}

TEST_F(UiSlider, DrawsTrackFillAndHandleAtTheValue) {
    Slider& slider = control<Slider>("Volume", {100, 100}, {200, 20});  // x 0..200, y 90..110
    slider.setValue(0.25f);
    frame();
    ASSERT_EQ(ui.drawList().size(), 3u);
    EXPECT_EQ(ui.drawList()[0].rect, (UiScreenRect{0, 90, 200, 20}));
    // The fill is 0.25 of 200 pixels, and the handle, 20 wide, is centred on its end: 40..60.
    EXPECT_EQ(ui.drawList()[1].rect, (UiScreenRect{0, 90, 50, 20}));
    EXPECT_EQ(ui.drawList()[2].rect, (UiScreenRect{40, 90, 20, 20}));
    slider.direction = SliderDirection::RightToLeft;
    frame();
    // The same value seen from the right: the fill runs from 150 to 200 and the handle is centred
    // on 150.
    EXPECT_EQ(ui.drawList()[1].rect, (UiScreenRect{150, 90, 50, 20}));
    EXPECT_EQ(ui.drawList()[2].rect, (UiScreenRect{140, 90, 20, 20}));
}

TEST_F(UiSlider, NonInteractableSliderIgnoresThePointer) {
    Slider& slider = control<Slider>("Health", {100, 100}, {200, 20});
    slider.interactable = false;
    // Inside the slider, where an interactable one would take 0.75.
    clickAt({150, 100});
    EXPECT_EQ(slider.value(), 0);
}

}  // namespace
}  // namespace ragbox::test
