// Who a pointer press belongs to: a press on a UI control or one that only locks a free
// cursor never reaches the world (Fire1, the pointer button queries), from its down edge to
// its up edge, while the UI still sees every press.
#include <string>
#include <vector>

#include "InputFixture.h"

namespace ragbox::test {
namespace {

class InputPointerClaims : public InputFixture {
protected:
    InputPointerClaims() {
        // A control covers the top right corner of a 1280 x 720 screen.
        input.setUiHitTest([](Vector2 p) { return p.x > 1100 && p.y > 600; });
    }

    /// Presses and releases pointer button 0 at `at` over three frames and returns, per
    /// frame, the world's view of Fire1 and of the button, then the UI's view.
    std::vector<std::string> click(Vector2 at) {
        queue.pointerMovedTo(at);
        queue.mouseButtonDown(0);
        std::vector<std::string> seen;
        for (int i = 0; i < 3; ++i) {
            if (i == 1) queue.mouseButtonUp(0);
            frame();
            seen.push_back(buttonTrace("Fire1") + "/" + worldButton() + "/" + uiButton());
        }
        return seen;
    }

    std::string worldButton() const {
        std::string s;
        if (input.getMouseButton(0)) s += 'H';
        if (input.getMouseButtonDown(0)) s += 'D';
        if (input.getMouseButtonUp(0)) s += 'U';
        return s.empty() ? "-" : s;
    }

    std::string uiButton() const {
        std::string s;
        if (input.uiMouseButton(0)) s += 'H';
        if (input.uiMouseButtonDown(0)) s += 'D';
        if (input.uiMouseButtonUp(0)) s += 'U';
        return s.empty() ? "-" : s;
    }
};

TEST_F(InputPointerClaims, WhoSeesAClick) {
    struct Case {
        const char* what;
        CursorLockMode cursor;
        bool clicksLockCursor;
        Vector2 at;
        PointerClaim claim;
        std::vector<std::string> seen;
    };
    const std::vector<std::string> everyone{"HD/HD/HD", "U/U/U", "-/-/-"};
    const std::vector<std::string> uiOnly{"-/-/HD", "-/-/U", "-/-/-"};
    const std::vector<Case> cases{
        {"locked cursor, over a control",
         CursorLockMode::Locked,
         true,
         {1200, 700},
         PointerClaim::World,
         everyone},
        {"free cursor, on a control",
         CursorLockMode::None,
         true,
         {1200, 700},
         PointerClaim::Ui,
         uiOnly},
        {"free cursor, on the world, clicks lock",
         CursorLockMode::None,
         true,
         {400, 300},
         PointerClaim::CursorLock,
         uiOnly},
        {"free cursor, on the world, a menu scene",
         CursorLockMode::None,
         false,
         {400, 300},
         PointerClaim::World,
         everyone},
        {"free cursor, on a control, a menu scene",
         CursorLockMode::None,
         false,
         {1200, 700},
         PointerClaim::Ui,
         uiOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        input.setCursorLockState(c.cursor);
        input.setClicksLockCursor(c.clicksLockCursor);
        const std::vector<std::string> seen = click(c.at);
        EXPECT_EQ(seen, c.seen);
    }
    EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(InputPointerClaims, ClaimHoldsUntilTheReleaseEvenIfTheCursorLocksMeanwhile) {
    input.setClicksLockCursor(true);
    queue.pointerMovedTo({400, 300});
    queue.mouseButtonDown(0);
    frame();
    EXPECT_EQ(input.pointerClaim(0), PointerClaim::CursorLock);
    input.setCursorLockState(CursorLockMode::Locked);
    frame();
    EXPECT_FALSE(input.getMouseButton(0));
    queue.mouseButtonUp(0);
    frame();
    EXPECT_TRUE(input.cursorLockClickReleased());
    EXPECT_FALSE(input.getMouseButtonUp(0));
    // The next press, with the cursor now locked, is the world's again: it fires.
    queue.mouseButtonDown(0);
    frame();
    EXPECT_FALSE(input.cursorLockClickReleased());
    EXPECT_EQ(input.pointerClaim(0), PointerClaim::World);
    EXPECT_EQ(buttonTrace("Fire1"), "HD");
}

TEST_F(InputPointerClaims, AFingerOnAControlIsLeftToTheUi) {
    queue.touchBegan(0, {1200, 700});
    frame();
    EXPECT_TRUE(input.uiMouseButtonDown(0));
    EXPECT_FALSE(input.getMouseButtonDown(0));
    queue.touchEnded(0, {1200, 700});
    frame();
    EXPECT_TRUE(input.uiMouseButtonUp(0));
    EXPECT_FALSE(input.getMouseButtonUp(0));
    queue.touchBegan(1, {400, 300});
    frame();
    EXPECT_TRUE(input.getMouseButtonDown(0));
}

TEST_F(InputPointerClaims, LockRequestIsTakenOnceAndClearedWithTheInput) {
    input.requestCursorLock();
    EXPECT_TRUE(input.takeCursorLockRequest());
    EXPECT_FALSE(input.takeCursorLockRequest());
    input.requestCursorLock();
    input.setClicksLockCursor(true);
    input.clear();
    EXPECT_FALSE(input.takeCursorLockRequest());
    EXPECT_FALSE(input.clicksLockCursor());
}

TEST_F(InputPointerClaims, DirectAxisValueIsReadWithoutThePointer) {
    queue.pointerMovedBy({30, 0});
    queue.setAxis("Mouse X", 0.5f);
    frame();
    EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(input.getAxisDirect("Mouse X"), 0.5f);
}

}  // namespace
}  // namespace ragbox::test
