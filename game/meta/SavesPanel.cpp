/*
 * Drives a paged list of saved games. refresh reads the slots from disk into three parallel lists
 * and paints the rows of the current page; the buttons change the choice or page, or act on a
 * slot. chosen_ is an index into the whole list, not a row, with -1 for no choice. refresh also
 * writes the status line, so a message meant to last must be set after it. Without a pause menu
 * the panel can load and delete but not save.
 */
#include "game/meta/SavesPanel.h"

#include <algorithm>

#include "game/meta/PauseMenu.h"
#include "game/meta/SaveSlots.h"
#include "game/meta/SlotPictures.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineServices.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/render/ThumbnailStudio.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"

namespace ragbox {
namespace {

// A Text on the row itself wins; otherwise only its direct children are searched, not deeper
// levels.
Text* slotLabelOf(GameObject& row) {
    if (Text* text = row.getComponent<Text>()) return text;
    for (Transform* child : row.transform().children()) {
        if (Text* text = child->gameObject().getComponent<Text>()) return text;
    }
    return nullptr;
}

// Null when the row has no such object or it carries no Image; callers then leave the picture out.
Image* pictureOf(GameObject& row) {
    Transform* picture = row.transform().find("Picture");
    return picture ? picture->gameObject().getComponent<Image>() : nullptr;
}

}  // namespace

SavesPanel::SavesPanel() = default;
// Defined here, where SlotPictures is a complete type, which the owning pointer needs to destroy
// it.
SavesPanel::~SavesPanel() = default;

// Created on first use. Back and onDestroy test the pointer instead of calling this, so they do
// not create a store just to empty it.
SlotPictures& SavesPanel::pictures() {
    if (!pictures_)
        pictures_ = std::make_unique<SlotPictures>(services().get<ThumbnailStudio>(), log());
    return *pictures_;
}

SaveSlots SavesPanel::slots() const {
    return SaveSlots(SaveSlots::folderBeside(settings().path()));
}

bool SavesPanel::isShown() const {
    const GameObject* shown = panel.get();
    // A panel under a hidden parent counts as not shown. onFrame's closing test uses activeSelf
    // instead, which still holds once a parent is hidden.
    return shown && shown->activeInHierarchy();
}

void SavesPanel::Show() {
    require(panel, "panel").setActive(true);
    chosen_ = -1;
    page_ = 0;
    refresh();
    if (slots().folder().empty()) say("Saving is off: this game keeps its settings in memory only");
}

void SavesPanel::Back() {
    // Focus is given up first, because key handling here and in the pause menu is skipped while a
    // field is being typed into.
    if (InputField* field = nameField.get()) field->unfocus();
    require(panel, "panel").setActive(false);
    if (pictures_) pictures_->forgetAll();
    // The rows let go of their sprites too, so none still names a picture just forgotten.
    for (const Ref<GameObject>& row : rows) {
        if (GameObject* object = row.get())
            if (Image* picture = pictureOf(*object)) picture->sprite.clear();
    }
}

std::string SavesPanel::typedName() const {
    return SaveSlots::cleanName(require(nameField, "nameField").text());
}

void SavesPanel::Save() {
    std::string name = typedName();
    if (name.empty()) {
        say("Type a name for the save first");
        return;
    }
    if (!menu) {
        say("Saves are made in the game, from its pause menu");
        return;
    }
    const SaveSlots saves = slots();
    // Asked before writing, since afterwards the slot exists in either case and the message could
    // not tell them apart.
    const bool replaced = saves.exists(name);
    pictures().forget(name);  // the slot gets a new picture
    if (std::string error = writeWithoutMenu(saves, name); !error.empty()) {
        log().error("saving '" + name + "': " + error);
        say("Not saved: " + error);
        return;
    }
    page_ = 0;
    // Two passes are needed: the first brings the new save into names_ so its index can be found,
    // the second paints that row as chosen. The names compare equal because both are in cleaned
    // form.
    refresh();
    auto found = std::find(names_.begin(), names_.end(), name);
    chosen_ = found == names_.end() ? -1 : static_cast<int>(found - names_.begin());
    refresh();
    say((replaced ? "Saved over \"" : "Saved \"") + name + "\"");
}

// The pause menu is part of the scene: written while open, it would open (over a running
// game) in every load of the save.
std::string SavesPanel::writeWithoutMenu(const SaveSlots& saves, const std::string& name) {
    // Expects the pause menu to be open: its panel is hidden for the capture and shown again
    // unconditionally. The button gets back the state it had, and both are restored before a
    // failed save is reported.
    PauseMenu& pauseMenu = require(menu, "menu");
    GameObject& menuPanel = require(pauseMenu.panel, "menu.panel");
    GameObject* button = pauseMenu.pauseButton.get();
    const bool buttonShown = button && button->activeSelf();
    menuPanel.setActive(false);
    if (button) button->setActive(true);
    std::string error = saves.save(engine(), name, pauseMenu.pictureAtOpen());
    if (button) button->setActive(buttonShown);
    menuPanel.setActive(true);
    return error;
}

void SavesPanel::Load() {
    // A chosen row wins over the text in the name field, which counts only when there is no
    // choice.
    std::string name = chosen_ >= 0 ? names_[static_cast<size_t>(chosen_)] : typedName();
    if (name.empty()) {
        say("Choose a save to load");
        return;
    }
    if (std::string error = slots().load(engine(), name); !error.empty()) {
        log().error("loading '" + name + "': " + error);
        say("Cannot load: " + error);
        return;
    }
    // The load is only requested so far and this scene is still running, so the panel is put away
    // and the pause menu, if there is one, restarts time.
    Back();
    if (PauseMenu* pauseMenu = menu.get()) pauseMenu->Close();
}

void SavesPanel::Delete() {
    if (chosen_ < 0) {
        say("Choose a save to delete");
        return;
    }
    // A copy, because refresh clears names_ before the closing message uses the name.
    std::string name = names_[static_cast<size_t>(chosen_)];
    if (std::string error = slots().remove(name); !error.empty()) {
        say("Not deleted: " + error);
        return;
    }
    pictures().forget(name);
    // After the removal the same index would stand for another slot or none.
    chosen_ = -1;
    refresh();
    say("Deleted \"" + name + "\"");
}

void SavesPanel::Choose(int row) {
    // The row counts from the top of the current page: with 5 rows, row 2 on page 1 is index 7.
    // Rows past the last save are ignored.
    int index = page_ * static_cast<int>(rows.size()) + row;
    if (row < 0 || index >= static_cast<int>(names_.size())) return;
    chosen_ = index;
    // With the name in the field, a following Save writes over this slot.
    if (InputField* field = nameField.get())
        field->setTextWithoutNotify(names_[static_cast<size_t>(index)]);
    refresh();
}

void SavesPanel::NextPage() {
    // Pages count from 0. With 5 rows and 10 saves, page 1 is the last: 2 * 5 is not below 10. An
    // eleventh save would open page 2.
    if ((page_ + 1) * static_cast<int>(rows.size()) < static_cast<int>(names_.size())) ++page_;
    refresh();
}

void SavesPanel::PreviousPage() {
    page_ = std::max(0, page_ - 1);
    refresh();
}

void SavesPanel::refresh() {
    names_.clear();
    dates_.clear();
    picturePaths_.clear();
    for (const SaveSlots::Slot& slot : slots().list()) {
        names_.push_back(slot.name);
        dates_.push_back(slot.date);
        picturePaths_.push_back(slot.picturePath);
    }
    // Slots may have gone since the last read, so a choice past the new end is dropped.
    if (chosen_ >= static_cast<int>(names_.size())) chosen_ = -1;
    for (size_t row = 0; row < rows.size(); ++row) {
        size_t index = static_cast<size_t>(page_) * rows.size() + row;
        bool filled = index < names_.size();
        showRow(row, filled ? names_[index] + "    " + dates_[index] : "",
                filled && static_cast<int>(index) == chosen_);
        // Pictures are requested just for the filled rows of this page, not for the whole list.
        if (GameObject* object = rows[row].get(); object && filled) showPicture(*object, index);
    }
    if (!names_.empty()) {
        say("");
    } else {
        say(menu ? "No saves yet: type a name and press Save"
                 : "No saves yet: save from the pause menu in the game");
    }
}

void SavesPanel::showRow(size_t row, const std::string& text, bool chosen) {
    GameObject* object = rows[row].get();
    if (!object) return;
    // Empty text is the sign for an unused row; a filled one has at least the separator between
    // name and date.
    object->setActive(!text.empty());
    if (Text* label = slotLabelOf(*object)) label->text = text;
    if (Image* image = object->getComponent<Image>())
        image->color = chosen ? chosenColor : rowColor;
}

void SavesPanel::showPicture(GameObject& row, size_t index) {
    Image* picture = pictureOf(row);
    if (!picture) return;
    picture->sprite = pictures().spriteOf(names_[index], picturePaths_[index]);
    // Set on each call because rows are reused: one that showed the placeholder may now hold a
    // picture.
    picture->color = picture->sprite.empty() ? placeholderColor : Color{1, 1, 1, 1};
}

void SavesPanel::say(const std::string& text) {
    if (Text* line = status.get()) line->text = text;
}

void SavesPanel::onFrame() {
    const PauseMenu* pauseMenu = menu.get();
    // Closing the pause menu (by key or button) closes this panel with it.
    if (GameObject* shown = panel.get();
        shown && shown->activeSelf() && pauseMenu && !pauseMenu->isOpen()) {
        Back();
        return;
    }
    if (UiModule::typing(engine())) return;
    if (!isShown()) {
        if (input().getKeyDown(std::string_view(key)) && pauseMenu) {
            // The menu must open before the panel shows: with it closed, the check at the top of
            // onFrame would shut the panel again on the next frame.
            require(menu, "menu").Open();
            Show();
        }
        return;
    }
    if (input().getKeyDown(std::string_view("down"))) {
        // Turns the list index back into a row and steps down: with 5 rows on page 1, index 6 is
        // row 1, so row 2 is chosen. With no choice it starts at the top row.
        Choose(chosen_ < 0 ? 0 : chosen_ - page_ * static_cast<int>(rows.size()) + 1);
    } else if (input().getKeyDown(std::string_view("up"))) {
        // With no choice the result is negative and is raised to row 0, as it is when the top row
        // is already chosen.
        Choose(std::max(0, chosen_ - page_ * static_cast<int>(rows.size()) - 1));
    }
}

void SavesPanel::onDestroy() {
    // Covers a panel destroyed while still showing, when Back has not run.
    if (pictures_) pictures_->forgetAll();
}

void SavesPanel::describe(TypeBuilder<SavesPanel>& t) {
    t.field("menu", &SavesPanel::menu)
        .field("panel", &SavesPanel::panel)
        .field("nameField", &SavesPanel::nameField)
        .field("rows", &SavesPanel::rows)
        .field("status", &SavesPanel::status)
        .field("chosenColor", &SavesPanel::chosenColor)
        .field("rowColor", &SavesPanel::rowColor)
        .field("placeholderColor", &SavesPanel::placeholderColor)
        .field("key", &SavesPanel::key)
        .op("Show", &SavesPanel::Show)
        .op("Back", &SavesPanel::Back)
        .op("Save", &SavesPanel::Save)
        .op("Load", &SavesPanel::Load)
        .op("Delete", &SavesPanel::Delete)
        .op("Choose", &SavesPanel::Choose)
        .op("NextPage", &SavesPanel::NextPage)
        .op("PreviousPage", &SavesPanel::PreviousPage);
}

}  // namespace ragbox
