#pragma once
// The spawn menu (Q in play, a controller button, the on-screen SPAWN button): every spawnable
// template (SpawnCatalog) as a tile with its thumbnail and name, under tabs for its category
// and an "All" tab, narrowed by a search field. A click or tap on a tile places the thing
// where the crosshair points, by the spawner's placement rule (SpawnPlacement), as an undoable
// spawn; the menu stays open for the next. It sits at the left of the screen, so the crosshair
// stays in sight. While it is open the cursor is free; closing takes the mouse back. While the
// game is paused (time stands still) Q is the pause menu's ("Q leaves").
#include <optional>
#include <string>
#include <vector>

#include "game/sandbox/SpawnCatalog.h"
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class Camera;
class InputField;
class Text;

class SpawnMenu : public Behaviour {
public:
    /// Tiles shown at once; a search narrows the rest down.
    static constexpr int kTiles = 9;

    /// Camera whose view places what is spawned; the main camera when unset.
    Ref<Camera> cam;
    /// Opens and closes the menu.
    std::string key = "q";
    /// Whether the menu is shown.
    bool isOpen = false;
    /// What the last click placed (its template's name), or empty.
    std::string lastPlaced;
    /// The object the last click placed.
    Ref<GameObject> placedObject;

    void Toggle();
    void Open();
    void Close();
    /// Shows the tab of one category (by its name, "people"), or every entry for "all".
    void ShowCategory(const std::string& category);
    /// Places the entry of the tile at `index` as a click on it does.
    void PlaceTile(int index);
    /// The templates the tiles show now, in order.
    std::vector<std::string> shownTemplates() const;
    /// The catalogue the menu offers (scanned at the first open).
    const SpawnCatalog& catalog();

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<SpawnMenu>& t);

private:
    void build();
    void buildTabs(GameObject& panel);
    void buildTiles(GameObject& panel);
    void refresh();
    void show(bool shown);
    bool keyFor(const std::string& name) const;
    std::string searchText() const;

    std::optional<SpawnCatalog> catalog_;
    std::optional<SpawnCategory> category_;
    std::vector<const SpawnCatalog::Entry*> shown_;
    Ref<GameObject> panel_;
    Ref<InputField> search_;
    Ref<Text> status_;
    std::vector<Ref<GameObject>> tiles_;
    std::vector<Ref<GameObject>> tabs_;
    std::string lastSearch_;
};

}  // namespace ragbox
