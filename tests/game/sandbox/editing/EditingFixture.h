#pragma once
// The body tests' headless engine ("MainCamera" at (0, 1.6, 50) looking along +z, 1280 × 720
// pixels) with pointer input through a queued source, an Editor picking through that camera
// into a name text, and an Inspector on the object "Panel" (inactive until open()) with its
// nine input fields. Helpers place boxes and work the pointer.
#include <array>
#include <memory>
#include <string>

#include "../../bodies/BodyFixture.h"
#include "game/sandbox/Editor.h"
#include "game/sandbox/Inspector.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/QueuedInputSource.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace ragbox::test {

class EditingFixture : public BodyFixture {
protected:
    EditingFixture() {
        queue = &engine.input().addSource(std::make_unique<QueuedInputSource>()).pending();
        nameText = scene().createObject("Name").addComponent<Text>();
        editor = scene().createObject("Editor").addComponent<Editor>();
        editor->cam = camera;
        editor->selectedNameText = nameText;
        panel = &scene().createObject("Panel");
        panel->setActive(false);
        inspector = panel->addComponent<Inspector>();
        inspector->editor = editor;
        inspector->cam = camera;
        GameObject& texts = scene().createObject("Fields");
        for (size_t i = 0; i < fields.size(); ++i) {
            fields[i] = scene()
                            .createObject("Field" + std::to_string(i), &texts.transform())
                            .addComponent<InputField>();
        }
        Ref<InputField>* slots[] = {&inspector->Xpos,   &inspector->Ypos,   &inspector->Zpos,
                                    &inspector->Xrot,   &inspector->Yrot,   &inspector->Zrot,
                                    &inspector->Xscale, &inspector->Yscale, &inspector->Zscale};
        for (size_t i = 0; i < fields.size(); ++i) *slots[i] = fields[i];
        frames(1);
    }

    /// A 1-unit box `ahead` units in front of the camera; static unless `body`.
    GameObject& box(const std::string& name, float ahead = 6, bool body = true) {
        GameObject& object = scene().createObject(name);
        object.transform().setPosition(view() + Vector3(0, 0, ahead));
        object.addComponent<BoxCollider>()->setSize(Vector3(1));
        if (body) object.addComponent<Rigidbody>()->setUseGravity(false);
        return object;
    }
    Vector3 view() { return camera->transform().position(); }
    Vector2 screenOf(const Vector3& world) {
        Vector3 s = camera->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    /// Taps the pointer over `pixel`: down in one frame, up in the next.
    void tapAt(Vector2 pixel) {
        queue->pointerMovedTo(pixel);
        queue->mouseButtonDown(0);
        frames(1);
        queue->mouseButtonUp(0);
        frames(1);
    }
    void tap(const GameObject& object) { tapAt(screenOf(object.transform().position())); }
    /// Shows the panel, so the inspector loads the selection.
    void open() { panel->setActive(true); }
    void close() { panel->setActive(false); }

    std::array<std::string, 9> texts() const {
        std::array<std::string, 9> out;
        for (size_t i = 0; i < fields.size(); ++i) out[i] = fields[i]->text();
        return out;
    }
    void type(const std::array<std::string, 9>& values) {
        for (size_t i = 0; i < fields.size(); ++i) fields[i]->setText(values[i]);
    }
    int updatedLines() { return engine.log().count("Updated Position"); }

    InputFrame* queue = nullptr;
    Text* nameText = nullptr;
    Editor* editor = nullptr;
    GameObject* panel = nullptr;
    Inspector* inspector = nullptr;
    std::array<InputField*, 9> fields{};
};

}  // namespace ragbox::test
