// Input fields: focus by pointer, typing through Input, Backspace and Return whether they
// arrive as text or as keys, submit and end-edit events, content types and limits.
#include "UiFixture.h"
#include "platform/ui/InputField.h"

namespace ragbox::test {
namespace {

// Fixture with one field, 200 by 30 pixels and centred on (100, 100), and one log for each of its
// events. Members are built before the constructor body runs, so the field and logs exist when the
// listeners are attached, and a test sees every event raised from its first line on.
class UiInputField : public UiTest {
protected:
    UiInputField() {
        changes.listen(field.onValueChanged);
        ended.listen(field.onEndEdit);
        submitted.listen(field.onSubmit);
    }
    // The point is the centre of the field, so the focus comes through hit testing as it would for
    // a user, not through focus().
    void focusByPointer() { clickAt({100, 100}); }

    // The base fixture is complete before this initialiser runs, which is what lets control() put
    // the field into its scene.
    InputField& field = control<InputField>("Name", {100, 100}, {200, 30});
    EventLog changes, ended, submitted;
};

TEST_F(UiInputField, TypingChangesTheTextAndReturnSubmits) {
    focusByPointer();
    ASSERT_TRUE(field.isFocused());
    type("hel");
    type("lo");
    EXPECT_EQ(field.text(), "hello");
    // One event per character, not per type() call: "hel" alone accounts for the first three.
    EXPECT_EQ(changes.strings(), (std::vector<std::string>{"h", "he", "hel", "hell", "hello"}));
    // Return does three things at once: it submits, ends the edit and drops the focus, which the
    // next checks take one by one.
    tapKey(KeyCode::Return);
    EXPECT_EQ(submitted.strings(), (std::vector<std::string>{"hello"}));
    EXPECT_EQ(ended.strings(), (std::vector<std::string>{"hello"}));
    EXPECT_FALSE(field.isFocused());
    type("more");  // no longer focused
    EXPECT_EQ(field.text(), "hello");
}

TEST_F(UiInputField, TextTypedWithoutFocusIsIgnored) {
    type("abc");
    tapKey(KeyCode::Return);
    EXPECT_EQ(field.text(), "");
    // Both counts are unsigned, so a sum of 0 means that neither event was raised.
    EXPECT_EQ(changes.count() + submitted.count(), 0u);
}

// A window may report Return and Backspace as text, as a key, or both in one frame.
TEST_F(UiInputField, ReturnAndBackspaceCountOnceHoweverTheyArrive) {
    focusByPointer();
    type("abcd");
    type("\b");
    EXPECT_EQ(field.text(), "abc");
    tapKey(KeyCode::Backspace);
    EXPECT_EQ(field.text(), "ab");
    // Queued just before the key so that text and key meet in one frame. Counting both would
    // remove two characters and leave "" instead of "a".
    queue.typed("\b");
    tapKey(KeyCode::Backspace);
    EXPECT_EQ(field.text(), "a");
    // The newline and the Return key are one press as well: "z" still goes in before the submit,
    // and a second submit would raise the count to 2.
    queue.typed("z\n");
    tapKey(KeyCode::Return);
    EXPECT_EQ(field.text(), "az");
    EXPECT_EQ(submitted.count(), 1u);
}

TEST_F(UiInputField, BackspaceRemovesWholeCharactersAndStopsWhenEmpty) {
    focusByPointer();
    // Three characters in six bytes: one, two and three bytes long.
    type("a\xC3\xA9\xE2\x82\xAC");  // "a", "é", "€"
    // Must take all three bytes of "€"; removing a single byte would leave broken UTF-8 behind.
    type("\b");
    EXPECT_EQ(field.text(), "a\xC3\xA9");
    // Two characters are left, so the last two of these four find an empty field.
    type("\b\b\b\b");
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(changes.count(), 3u + 3u);  // three typed, three removed; empty stays quiet
}

TEST_F(UiInputField, ContentTypesAndLimitsFilterTyping) {
    // In these rows a limit of 0 cuts nothing, and a limit of 2 keeps "é€", which is five bytes,
    // so characters are counted. A minus is kept only in front ("4-2" gives "42") and a second
    // decimal point is dropped ("-1.2.3x" gives "-1.23"). The split literals stop "\x01" from
    // swallowing the "c" as another hex digit.
    const struct {
        InputContentType type;
        int limit;
        const char* typed;
        const char* text;
        const char* shown;
    } cases[] = {
        {InputContentType::Standard, 0, "Hi there!", "Hi there!", "Hi there!"},
        {InputContentType::Standard, 0,
         "a\tb\x01"
         "c",
         "abc", "abc"},
        {InputContentType::Standard, 3, "abcdef", "abc", "abc"},
        {InputContentType::Standard, 2,
         "\xC3\xA9\xE2\x82\xAC"
         "x",
         "\xC3\xA9\xE2\x82\xAC", "\xC3\xA9\xE2\x82\xAC"},
        {InputContentType::IntegerNumber, 0, "-12a3-", "-123", "-123"},
        {InputContentType::IntegerNumber, 0, "4-2", "42", "42"},
        {InputContentType::DecimalNumber, 0, "-1.2.3x", "-1.23", "-1.23"},
        {InputContentType::Password, 0, "s3cr\xC3\xA9t", "s3cr\xC3\xA9t", "******"},
    };
    for (const auto& c : cases) {
        // The rows share one field and typing appends, so the text of the row before has to go
        // first.
        field.setTextWithoutNotify("");
        field.contentType = c.type;
        field.characterLimit = c.limit;
        field.focus();
        type(c.typed);
        EXPECT_EQ(field.text(), c.text) << c.typed;
        // No caret is expected here although the field has the focus; it shows up only in the
        // drawn text, as the drawing test checks. The password shows one asterisk per character,
        // six for its seven bytes.
        EXPECT_EQ(field.displayText(), c.shown) << c.typed;
    }
}

TEST_F(UiInputField, PressingElsewhereEndsTheEditWithoutSubmitting) {
    // Spans x 300..500, clear of the first field, which ends at x 200.
    control<InputField>("Other", {400, 100}, {200, 30});
    focusByPointer();
    type("abc");
    clickAt({700, 500});  // empty part of the screen
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended.strings(), (std::vector<std::string>{"abc"}));
    EXPECT_EQ(submitted.count(), 0u);
    // Focused again without typing: the second end-edit below is raised even though the text did
    // not change.
    field.focus();
    clickAt({400, 100});  // the other field takes the focus
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ui.focusedField()->name(), "Other");
    EXPECT_EQ(ended.count(), 2u);
}

// The command-box pattern: a submit listener clears the field and gives it the focus back.
TEST_F(UiInputField, SubmitListenerMayRefocusAndClear) {
    // Return normally drops the focus, so the field must do that before it calls the listeners;
    // dropping it afterwards would undo the focus() made here.
    field.onSubmit.addListener([this](const Arg&) {
        field.focus();
        field.setText("");
    });
    field.focus();
    type("spawn\n");
    EXPECT_TRUE(field.isFocused());
    EXPECT_EQ(field.text(), "");
    type("x");
    EXPECT_EQ(field.text(), "x");
}

TEST_F(UiInputField, CodeSetTextHonoursTheLimitAndNotifiesOnlyChanges) {
    field.characterLimit = 4;
    // Cut to "abcd" and reported once in its cut form. The next call sets the same text and raises
    // nothing.
    field.setText("abcdefgh");
    field.setText("abcd");
    EXPECT_EQ(field.text(), "abcd");
    EXPECT_EQ(changes.strings(), (std::vector<std::string>{"abcd"}));
}

TEST_F(UiInputField, NonInteractableOrInactiveFieldsTakeNoFocus) {
    field.interactable = false;
    // Both ways in are tried, the pointer and then the code, and neither may focus the field.
    focusByPointer();
    field.focus();
    EXPECT_FALSE(field.isFocused());
    field.interactable = true;
    field.focus();
    field.gameObject().setActive(false);  // switching off drops the focus quietly
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended.count(), 0u);
}

TEST_F(UiInputField, DrawsPlaceholderWhenEmptyAndCaretWhenFocused) {
    field.placeholder = "Enter name";
    frame();
    // Two items in both states, with the text second: the placeholder stands in for the text and
    // adds no item of its own.
    ASSERT_EQ(ui.drawList().size(), 2u);
    EXPECT_EQ(ui.drawList()[1].text, "Enter name");
    field.focus();
    type("bo");
    ASSERT_EQ(ui.drawList().size(), 2u);
    EXPECT_EQ(ui.drawList()[1].text, "bo|");
}

}  // namespace
}  // namespace ragbox::test
