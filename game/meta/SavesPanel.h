#pragma once
// The saved games panel of the pause menu: a name field, a page of slot rows (picture, name and
// date, newest first), Save, Load and Delete, and a line that says what happened. A row's
// picture shows on its child "Picture"; the pictures are read while the panel is open and
// freed when it closes. A row is chosen
// by a click or a tap (or the up and down keys); its name then fills the field. The yard is
// written without the pause menu showing, so a loaded save opens in play, not paused.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class InputField;
class PauseMenu;
class SaveSlots;
class SlotPictures;
class Text;

class SavesPanel : public Behaviour {
public:
    /// The pause menu this panel opens from and returns to. Scene-set; without one (the main
    /// menu) the panel only loads and deletes, and F5 does nothing.
    Ref<PauseMenu> menu;
    /// The panel itself, shown by Show and hidden by Back. Scene-set, required.
    Ref<GameObject> panel;
    /// Where the player types a slot name. Scene-set, required.
    Ref<InputField> nameField;
    /// One object per slot row, each with a Text on itself or a child. Scene-set.
    std::vector<Ref<GameObject>> rows;
    /// Says what the last action did (or why it was refused). Scene-set, optional.
    Ref<Text> status;
    /// Row colour of the chosen slot and of the others.
    Color chosenColor{0.18f, 0.37f, 0.62f, 1};
    Color rowColor{0.24f, 0.29f, 0.36f, 1};
    /// A row's picture where the slot has none (or it cannot be read).
    Color placeholderColor{0.13f, 0.16f, 0.2f, 1};
    /// Opens the pause menu on this panel at any time in play.
    std::string key = "f5";

    /// Hides the menu's panel and shows this one with the slots listed.
    void Show();
    /// Hides this panel and shows the menu's again.
    void Back();
    /// Writes the yard into the slot named in the field.
    void Save();
    /// Loads the chosen slot (or the one named in the field) and resumes the game.
    void Load();
    /// Removes the chosen slot.
    void Delete();
    /// Chooses row `row` of the page shown.
    void Choose(int row);
    void NextPage();
    void PreviousPage();
    bool isShown() const;

    SavesPanel();
    ~SavesPanel() override;

    void onFrame() override;
    void onDestroy() override;
    static void describe(TypeBuilder<SavesPanel>& t);

private:
    SaveSlots slots() const;
    std::string typedName() const;
    void refresh();
    void showRow(size_t row, const std::string& text, bool chosen);
    void showPicture(GameObject& row, size_t index);
    SlotPictures& pictures();
    void say(const std::string& text);
    std::string writeWithoutMenu(const SaveSlots& slots, const std::string& name);

    std::vector<std::string> names_;
    std::vector<std::string> dates_;
    std::vector<std::string> picturePaths_;
    std::unique_ptr<SlotPictures> pictures_;
    int page_ = 0;
    int chosen_ = -1;
};

}  // namespace ragbox
