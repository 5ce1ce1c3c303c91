#pragma once
// A headless engine with the UI module on an 800×600 screen, one canvas, and an input queue
// that tests report pointer, keys and typed text into between frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BuildPaths.h"
#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/QueuedInputSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTypes.h"

namespace ragbox::test {

/// Every value an event raised, in order.
struct EventLog {
    std::vector<Arg> values;

    void listen(Event& event) {
        event.addListener([this](const Arg& value) { values.push_back(value); });
    }
    std::size_t count() const { return values.size(); }
    std::vector<float> floats() const {
        std::vector<float> out;
        for (const Arg& v : values) out.push_back(std::get<float>(v));
        return out;
    }
    std::vector<std::string> strings() const {
        std::vector<std::string> out;
        for (const Arg& v : values) out.push_back(std::get<std::string>(v));
        return out;
    }
};

inline std::string uiTestAssets() {
    return std::string(RAGBOX_SOURCE_DIR) + "/tests/platform/ui/assets";
}

class UiTest : public ::testing::Test {
protected:
    static constexpr Vector2 kScreen{800, 600};

    UiTest() { engine.screen().setSize(int(kScreen.x), int(kScreen.y)); }

    /// An object under `parent` (the canvas by default) whose rectangle of `size` pixels is
    /// centred on the screen point `centre` (anchored at the parent's bottom-left corner).
    GameObject& object(const std::string& name, Vector2 centre, Vector2 size,
                       GameObject* parent = nullptr) {
        GameObject& o = engine.scene().createObject(name, &(parent ? *parent : canvas).transform());
        UiRect& rect = *o.addComponent<UiRect>();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.sizeDelta = size;
        rect.setScreenPosition(centre);
        return o;
    }
    template <class T>
    T& control(const std::string& name, Vector2 centre, Vector2 size) {
        return *object(name, centre, size).addComponent<T>();
    }

    void frame() { engine.frame(1.0f / 60.0f); }
    void pressAt(Vector2 point) {
        queue.pointerMovedTo(point);
        queue.mouseButtonDown(0);
        frame();
    }
    void dragTo(Vector2 point) {
        queue.pointerMovedTo(point);
        frame();
    }
    void releaseAt(Vector2 point) {
        queue.pointerMovedTo(point);
        queue.mouseButtonUp(0);
        frame();
    }
    void clickAt(Vector2 point) {
        pressAt(point);
        releaseAt(point);
    }
    void type(std::string_view text) {
        queue.typed(text);
        frame();
    }
    /// A key pressed in one frame and released in the next, together with whatever was
    /// reported before the call.
    void tapKey(KeyCode key) {
        queue.keyDown(key);
        frame();
        queue.keyUp(key);
        frame();
    }

    Engine engine{EngineOptions{.seed = 1, .assetRoot = uiTestAssets(), .echoLog = false}};
    UiModule& ui = installUiModule(engine);
    InputFrame& queue = engine.input().addSource(std::make_unique<QueuedInputSource>()).pending();
    GameObject& canvas = [this]() -> GameObject& {
        GameObject& c = engine.scene().createObject("Canvas");
        c.addComponent<Canvas>();
        return c;
    }();
};

}  // namespace ragbox::test
