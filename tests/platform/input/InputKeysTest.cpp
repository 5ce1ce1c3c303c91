// Key and pointer-button timing across frames, key names, focus loss.
#include <functional>
#include <string>
#include <vector>

#include "InputFixture.h"

namespace ragbox::test {
namespace {

using InputKeys = InputFixture;

// Each step reports some events, then runs a frame; the trace of the key in every frame must
// match. "H" held, "D" went down, "U" went up.
struct TimingCase {
    // Names the case in the failure message.
    const char* what;
    // One function for each frame, called before that frame begins; `expected` holds one trace for
    // each of them.
    std::vector<std::function<void(InputFrame&)>> frames;
    std::vector<std::string> expected;
};

void down(InputFrame& f) {
    f.keyDown(KeyCode::Space);
}
void up(InputFrame& f) {
    f.keyUp(KeyCode::Space);
}
void none(InputFrame&) {}
void tap(InputFrame& f) {
    down(f), up(f);
}

TEST_F(InputKeys, DownHeldUpTimingAcrossFrames) {
    // A key changes state at most once a frame, and a change that comes too early waits for the
    // next one. Two taps in frame 0 therefore spread out: down in frame 0, up in 1, down in 2, up
    // in 3. A down for a key already held, or an up for one not held, changes nothing and takes up
    // no frame.
    const TimingCase cases[] = {
        {"press, hold, release", {down, none, none, up, none}, {"HD", "H", "H", "U", "-"}},
        {"tap inside one frame", {tap, none, none}, {"HD", "U", "-"}},
        {"two taps inside one frame",
         {[](InputFrame& f) { tap(f), tap(f); }, none, none, none, none},
         {"HD", "U", "HD", "U", "-"}},
        {"release and press again inside one frame",
         {down, [](InputFrame& f) { up(f), down(f); }, none, up},
         {"HD", "U", "HD", "U"}},
        {"key repeat while held",
         {down, [](InputFrame& f) { down(f), down(f); }, up},
         {"HD", "H", "U"}},
        {"release of a key never pressed", {up, none}, {"-", "-"}},
        {"tap, then a press in the next frame", {tap, down, none, up}, {"HD", "U", "HD", "U"}},
    };
    for (const TimingCase& c : cases) {
        // Each case gets its own Input, since a held key or a waiting event left by one case would
        // shift the traces of the next.
        Log caseLog;
        caseLog.setEcho(false);
        Input fresh(caseLog);
        // Input owns the source from here on, and the reference to its pending events is used
        // again for every frame of the case.
        InputFrame& q = fresh.addSource(std::make_unique<QueuedInputSource>()).pending();
        std::vector<std::string> traces;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            // Events must be queued before beginFrame, which is the call that takes them in.
            c.frames[i](q);
            fresh.beginFrame(static_cast<int>(i), i * 0.1, 0.1f);
            std::string s;
            if (fresh.getKey(KeyCode::Space)) s += 'H';
            if (fresh.getKeyDown(KeyCode::Space)) s += 'D';
            if (fresh.getKeyUp(KeyCode::Space)) s += 'U';
            traces.push_back(s.empty() ? "-" : s);
        }
        EXPECT_EQ(traces, c.expected) << c.what;
    }
}

TEST_F(InputKeys, KeysAreIndependentOfEachOther) {
    queue.keyDown(KeyCode::W);
    queue.keyDown(KeyCode::LeftShift);
    // W's up has to wait a frame because its down is in this one. It then arrives together with
    // the shift release queued for the second frame, so one key's delay does not hold back another
    // key.
    queue.keyUp(KeyCode::W);
    frame();
    EXPECT_EQ(keyTrace(KeyCode::W), "HD");
    EXPECT_EQ(keyTrace(KeyCode::LeftShift), "HD");
    queue.keyUp(KeyCode::LeftShift);
    frame();
    EXPECT_EQ(keyTrace(KeyCode::W), "U");
    EXPECT_EQ(keyTrace(KeyCode::LeftShift), "U");
}

TEST_F(InputKeys, NamedKeysReadTheSameKeys) {
    queue.keyDown(KeyCode::LeftShift);
    queue.keyDown(KeyCode::Space);
    frame();
    EXPECT_TRUE(input.getKey("left shift"));
    EXPECT_TRUE(input.getKeyDown("space"));
    EXPECT_FALSE(input.getKeyUp("space"));
    EXPECT_FALSE(input.getKey("z"));
    queue.keyUp(KeyCode::Space);
    frame();
    EXPECT_TRUE(input.getKeyUp("space"));
    EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(InputKeys, UnknownKeyNameReadsFalseAndIsReportedOncePerName) {
    queue.keyDown(KeyCode::Space);
    frame();
    // Nine lookups give two errors: the report is remembered by name, whichever of the three
    // functions asked and however many frames pass.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(input.getKey("spcae"));
        EXPECT_FALSE(input.getKeyDown("spcae"));
        EXPECT_FALSE(input.getKeyUp("jump"));
        frame();
    }
    EXPECT_EQ(log.errorCount(), 2);
    EXPECT_TRUE(log.contains("input: unknown key name \"spcae\""));
    EXPECT_TRUE(log.contains("input: unknown key name \"jump\""));
}

TEST_F(InputKeys, PointerButtonsAreTheMouseKeys) {
    queue.mouseButtonDown(0);
    queue.mouseButtonDown(1);
    queue.mouseButtonDown(7);  // an extra button no behaviour reads
    frame();
    EXPECT_TRUE(input.getMouseButtonDown(0));
    EXPECT_TRUE(input.getMouseButton(1));
    EXPECT_FALSE(input.getMouseButton(2));
    // Pointer button 0 and KeyCode::Mouse0 share one state, so a key binding can name the mouse.
    EXPECT_TRUE(input.getKey(KeyCode::Mouse0));
    queue.mouseButtonUp(0);
    frame();
    EXPECT_TRUE(input.getMouseButtonUp(0));
    EXPECT_FALSE(input.getMouseButton(0));
    EXPECT_TRUE(input.getMouseButton(1));
    EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(InputKeys, MissingPointerButtonReadsFalseWithOneError) {
    frame();
    EXPECT_FALSE(input.getMouseButton(3));
    EXPECT_FALSE(input.getMouseButtonDown(3));
    EXPECT_FALSE(input.getMouseButtonUp(-1));
    // Button 3 is reported once for its two lookups and button -1 once for its own, which makes
    // two.
    EXPECT_EQ(log.errorCount(), 2);
    EXPECT_TRUE(log.containsFragment("pointer button 3 does not exist"));
}

TEST_F(InputKeys, AnyKeyCoversKeysPointerButtonsAndDirectButtons) {
    frame();
    EXPECT_FALSE(input.anyKey());
    EXPECT_FALSE(input.anyKeyDown());
    queue.mouseButtonDown(0);
    frame();
    EXPECT_TRUE(input.anyKey());
    EXPECT_TRUE(input.anyKeyDown());
    // Nothing new is queued, so the button is still held but its down edge is over.
    frame();
    EXPECT_TRUE(input.anyKey());
    EXPECT_FALSE(input.anyKeyDown());
    queue.mouseButtonUp(0);
    // Jump is pressed by name with no key behind it, in the same frame that releases the mouse, so
    // both results below rest on the direct button alone.
    queue.buttonDown("Jump");
    frame();
    EXPECT_TRUE(input.anyKey());
    EXPECT_TRUE(input.anyKeyDown());
    queue.buttonUp("Jump");
    queue.touchBegan(0, {5, 5});
    frame();
    EXPECT_FALSE(input.anyKey()) << "a finger on the screen is not a key";
}

TEST_F(InputKeys, FocusLossReleasesEverythingWithoutUpEdges) {
    queue.keyDown(KeyCode::W);
    queue.keyDown(KeyCode::D);
    queue.buttonDown("Fire1");
    queue.touchBegan(0, {1, 1});
    frame();
    queue.keyDown(KeyCode::Space);
    queue.keyUp(KeyCode::Space);  // a tap whose up is still waiting for the next frame
    frame();
    ASSERT_TRUE(input.getKey(KeyCode::Space));
    // Clearing takes effect at once, between frames: D no longer drives Horizontal and the finger
    // is gone before another frame begins.
    input.clear();
    EXPECT_FALSE(input.getKey(KeyCode::W));
    EXPECT_FALSE(input.getButton("Fire1"));
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(input.getAxis("Horizontal"), 0.0f);
    // No up edge may appear in this frame either, or code that acts on a release would fire
    // because the window lost focus.
    frame();
    EXPECT_EQ(keyTrace(KeyCode::W), "-");
    EXPECT_EQ(keyTrace(KeyCode::Space), "-") << "the waiting up belonged to before the loss";
    EXPECT_EQ(buttonTrace("Fire1"), "-");
    queue.keyDown(KeyCode::W);
    frame();
    EXPECT_EQ(keyTrace(KeyCode::W), "HD") << "keys work again after the loss";
}

TEST_F(InputKeys, FocusLostReportedBySourceAppliesInOrder) {
    queue.keyDown(KeyCode::W);
    frame();
    // A goes down before the loss and S after it, all in one frame. The loss wipes A and the W
    // held from the frame before, while S counts as a new press.
    queue.keyDown(KeyCode::A);
    queue.focusLost();
    queue.keyDown(KeyCode::S);
    frame();
    EXPECT_EQ(keyTrace(KeyCode::W), "-");
    EXPECT_EQ(keyTrace(KeyCode::A), "-");
    EXPECT_EQ(keyTrace(KeyCode::S), "HD");
}

TEST_F(InputKeys, TextTypedThisFrameOnly) {
    queue.typed("hel");
    queue.typed("lo\n");
    frame();
    EXPECT_EQ(input.inputString(), "hello\n");
    frame();
    EXPECT_EQ(input.inputString(), "");
}

TEST_F(InputKeys, SourcesArePolledInOrderOnceAFrame) {
    // This source is filled first but was added after the fixture's own, so the result "ab" shows
    // that the order of adding decides and not the order of reporting.
    auto& second = input.addSource(std::make_unique<QueuedInputSource>()).pending();
    second.typed("b");
    queue.typed("a");
    frame();
    EXPECT_EQ(input.inputString(), "ab");
    EXPECT_EQ(input.frameIndex(), 0);
    // A null source is refused when it is added, before any frame could try to poll it.
    EXPECT_THROW(input.addSource(std::unique_ptr<QueuedInputSource>()), std::invalid_argument);
}

}  // namespace
}  // namespace ragbox::test
