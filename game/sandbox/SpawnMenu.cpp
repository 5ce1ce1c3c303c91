/*
 * Builds a panel of category tabs, a search field and a grid of tiles, and turns a click on a tile
 * into an object placed in the scene. Open builds the panel when there is none; after that it is
 * only switched on and off. Opening, choosing a tab and typing a search lead to refresh, which
 * fetches the matching entries into shown_ and writes them into the tiles by position. A tile's
 * callback knows only its position, and PlaceTile looks that up in shown_ at the click, so the
 * tiles and the list must change together.
 */
#include "game/sandbox/SpawnMenu.h"

#include "game/control/FirstPersonController.h"
#include "game/sandbox/MenuWidgets.h"
#include "game/sandbox/SpawnPlacement.h"
#include "game/sandbox/SpawnThumbnails.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScreenPanel.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"

namespace ragbox {

namespace {

// build names the panel with this and onStart finds a saved panel by it, so both must use the same
// text.
constexpr const char* kPanelName = "SpawnPanel";

using Place = MenuWidgets::Place;

constexpr Color kPanel{0.08f, 0.09f, 0.12f, 0.92f};
constexpr Color kTile{0.18f, 0.21f, 0.28f, 1};
constexpr Color kTab{0.2f, 0.24f, 0.32f, 1};
constexpr Color kTabChosen{0.18f, 0.37f, 0.62f, 1};
// Right of the tools' two columns of buttons at the left edge, left of the crosshair on a wide
// screen (1280 pixels and up), and, at 720 pixels high, below the vitals bars.
constexpr float kPanelLeft = 236, kPanelWidth = 400, kPanelHeight = 526, kPanelBottom = 16;
constexpr int kColumns = 3, kTabsPerRow = 3;
// Three tiles and two gaps take 3 * 113 + 2 * 10 = 359 of the 360 units between side margins of
// 20, so a wider tile needs a wider panel.
constexpr float kTileWidth = 113, kTileHeight = 100, kGap = 10;

// A thumbnail's stand-in colour per category, where no renderer has drawn one (a headless run
// without a kept picture).
Color categoryColor(SpawnCategory category) {
    switch (category) {
        case SpawnCategory::People:
            return {0.78f, 0.6f, 0.48f, 1};
        case SpawnCategory::Weapons:
            return {0.45f, 0.47f, 0.5f, 1};
        case SpawnCategory::Explosives:
            return {0.85f, 0.35f, 0.15f, 1};
        case SpawnCategory::Props:
            return {0.55f, 0.4f, 0.22f, 1};
        case SpawnCategory::Effects:
            return {0.95f, 0.8f, 0.3f, 1};
    }
    // Each category returns above; this serves only a value outside the enum.
    return {1, 1, 1, 1};
}

// Leaves anchor and pivot at Place's defaults; callers that hang an element elsewhere set both
// afterwards.
Place at(Vector2 position, Vector2 size) {
    Place place;
    place.position = position;
    place.size = size;
    return place;
}

}  // namespace

// Scans once and keeps the result. shown_ holds raw pointers obtained from this catalogue, so code
// that replaces it must refill shown_ before those pointers are read again.
const SpawnCatalog& SpawnMenu::catalog() {
    if (!catalog_) catalog_ = SpawnCatalog::scan(engine());
    return *catalog_;
}

void SpawnMenu::Toggle() {
    isOpen ? Close() : Open();
}

// Building comes before showing, because refresh fills the tiles and tabs that build creates.
void SpawnMenu::Open() {
    if (!panel_) build();
    show(true);
    // The look keeps the cursor locked until Escape frees it; the menu frees it the same way.
    for (FirstPersonController* player : scene().findObjectsOfType<FirstPersonController>())
        player->m_MouseLook.m_cursorIsLocked = false;
    input().setCursorLockState(CursorLockMode::None);
    input().setCursorVisible(true);
}

void SpawnMenu::Close() {
    // onFrame ignores the menu key while the UI reports typing, so the field gives up its focus
    // before the panel is hidden.
    if (InputField* field = search_.get()) field->unfocus();
    show(false);
    input().requestCursorLock();
}

void SpawnMenu::show(bool shown) {
    isOpen = shown;
    if (GameObject* panel = panel_.get()) panel->setActive(shown);
    if (shown) refresh();
}

void SpawnMenu::ShowCategory(const std::string& category) {
    // Clearing first makes "all", or a name that is no category, mean no filter. This also works
    // before the panel exists: shown_ is filled and there are no tiles to write.
    category_.reset();
    for (auto& [value, name] : EnumNames<SpawnCategory>::entries) {
        if (name == category) category_ = value;
    }
    refresh();
}

void SpawnMenu::PlaceTile(int index) {
    if (index < 0 || index >= static_cast<int>(shown_.size())) return;
    const SpawnCatalog::Entry& entry = *shown_[static_cast<size_t>(index)];
    const Camera* view = cam ? cam.get() : Camera::main(engine());
    if (!view) return;
    GameObject* placed =
        SpawnPlacement::place(engine(), engine().templates().get(entry.templateName), *view);
    if (Text* status = status_.get())
        status->text = placed ? entry.displayName + " placed. Ctrl+Z takes it back."
                              : "Nothing to put it on: aim at the ground within 10 m.";
    // A miss changes only the status text; lastPlaced and placedObject still tell of the last
    // placement that worked.
    if (!placed) return;
    lastPlaced = entry.templateName;
    placedObject = *placed;
}

std::vector<std::string> SpawnMenu::shownTemplates() const {
    std::vector<std::string> names;
    for (const SpawnCatalog::Entry* entry : shown_) names.push_back(entry->templateName);
    return names;
}

std::string SpawnMenu::searchText() const {
    const InputField* field = search_.get();
    return field ? field->text() : "";
}

void SpawnMenu::refresh() {
    // Remembered for onFrame, which compares it with the field each frame and would otherwise
    // refresh again and again after one edit.
    lastSearch_ = searchText();
    shown_ =
        category_ ? catalog().matching(*category_, lastSearch_) : catalog().matching(lastSearch_);
    for (size_t i = 0; i < tiles_.size(); ++i) {
        GameObject* tile = tiles_[i].get();
        if (!tile) continue;
        const bool used = i < shown_.size();
        // Tiles beyond the matches are hidden, not destroyed, so a wider search can use them
        // again.
        tile->setActive(used);
        if (!used) continue;
        const SpawnCatalog::Entry& entry = *shown_[i];
        // The child names here and below must match those given in buildTiles, as the results are
        // used without a check.
        Image& picture = *tile->transform().find("Picture")->gameObject().getComponent<Image>();
        const bool drawn = SpawnThumbnails::prepare(engine(), entry);
        // Sprite and colour are both written on each pass, since the tile may have shown another
        // entry before.
        picture.sprite = drawn ? SpawnThumbnails::spriteOf(entry) : "";
        picture.color = drawn ? Color{1, 1, 1, 1} : categoryColor(entry.category);
        tile->transform().find("Name")->gameObject().getComponent<Text>()->text = entry.displayName;
    }
    for (size_t i = 0; i < tabs_.size(); ++i) {
        // Tab 0 is "All" and tab i stands for the category with enum value i - 1: Weapons has
        // value 1 and lights tab 2. This holds while EnumNames lists the categories in enum order.
        const bool chosen =
            i == 0 ? !category_ : category_ && static_cast<size_t>(*category_) == i - 1;
        if (GameObject* tab = tabs_[i].get())
            tab->getComponent<Image>()->color = chosen ? kTabChosen : kTab;
    }
    if (Text* status = status_.get(); status && shown_.empty())
        status->text = "Nothing here matches.";
}

// A save holds the panel as it was built, but not the code its buttons call: a loaded yard
// gets a working panel of its own instead, open if the saved one was.
void SpawnMenu::onStart() {
    // Walks a copy of the child list, because destroying a child may change the list itself.
    for (Transform* child : std::vector<Transform*>(transform().children())) {
        if (child->gameObject().name() != kPanelName) continue;
        child->gameObject().setActive(false);
        destroy(child->gameObject());
    }
    if (isOpen) Open();
}

void SpawnMenu::onFrame() {
    // Comes before the typing check, since the search text changes just while the player is
    // typing.
    if (isOpen && searchText() != lastSearch_) refresh();
    if (UiModule::typing(engine())) return;
    // Only a scale of exactly 0 blocks the key; in slow motion it still works.
    if (!keyFor(key) || time().timeScale() == 0) return;
    Toggle();
}

// An empty name matches no key, which switches the shortcut off.
bool SpawnMenu::keyFor(const std::string& name) const {
    return !name.empty() && input().getKeyDown(std::string_view(name));
}

void SpawnMenu::build() {
    Place where;
    where.anchor = where.pivot = Vector2(0, 0);
    where.position = Vector2(kPanelLeft, kPanelBottom);
    where.size = Vector2(kPanelWidth, kPanelHeight);
    GameObject& panel = MenuWidgets::box(gameObject(), kPanelName, where, kPanel);
    panel.addComponent<ScreenPanel>();
    panel_ = panel;
    // The buttons' callbacks hold a Ref instead of the bare pointer and look the menu up at each
    // click, so a click after the menu is gone does nothing.
    Ref<SpawnMenu> self(*this);
    Place close = at({-12, -12}, {56, 44});
    close.anchor = close.pivot = Vector2(1, 1);
    MenuWidgets::button(panel, "Close", close, "X", 26, kTab, [self] {
        if (SpawnMenu* menu = self.get()) menu->Close();
    });
    // The extra 68 leaves room for the Close button: the field is 400 - 40 - 68 = 292 wide and
    // ends at 312, while the button starts at 400 - 12 - 56 = 332.
    search_ = MenuWidgets::field(panel, "Search", at({20, -12}, {kPanelWidth - 40 - 68, 44}),
                                 "Search", 22);
    buildTabs(panel);
    buildTiles(panel);
    Place footer = at({20, 8}, {kPanelWidth - 40, 30});
    footer.anchor = footer.pivot = Vector2(0, 0);
    status_ = MenuWidgets::label(panel, "Status", footer,
                                 "Click a tile: it lands where the crosshair points.", 18);
}

void SpawnMenu::buildTabs(GameObject& panel) {
    Ref<SpawnMenu> self(*this);
    std::vector<std::pair<std::string, std::string>> tabs{{"all", "All"}};
    for (auto& [value, name] : EnumNames<SpawnCategory>::entries)
        tabs.emplace_back(std::string(name), Spawnable::categoryTitle(value));
    // Three tabs with gaps of 4 share 360 units, about 117 each. The six tabs fill two rows, at y
    // -64 and -108, and the second ends at -148, above the tiles at -160.
    const float width = (kPanelWidth - 40 - (kTabsPerRow - 1) * 4) / kTabsPerRow;
    for (size_t i = 0; i < tabs.size(); ++i) {
        // Copied into the callback by value, as the list of tabs is gone once this method returns.
        const std::string category = tabs[i].first;
        const float column = static_cast<float>(i % kTabsPerRow),
                    row = static_cast<float>(i / kTabsPerRow);
        Place place = at({20 + column * (width + 4), -64 - row * 44}, {width, 40});
        tabs_.push_back(MenuWidgets::button(panel, "Tab" + tabs[i].second, place, tabs[i].second,
                                            17, kTab,
                                            [self, category] {
                                                if (SpawnMenu* menu = self.get())
                                                    menu->ShowCategory(category);
                                            })
                            .gameObject());
    }
}

void SpawnMenu::buildTiles(GameObject& panel) {
    Ref<SpawnMenu> self(*this);
    for (int i = 0; i < kTiles; ++i) {
        // Column and row come from the remainder and quotient by 3: tile 4 is in column 1, row 1,
        // at x = 20 + 123 = 143 and y = -160 - 110 = -270.
        const float x = 20 + (i % kColumns) * (kTileWidth + kGap);
        const float y = -160 - (i / kColumns) * (kTileHeight + kGap);
        GameObject& tile = MenuWidgets::button(panel, "Tile" + std::to_string(i),
                                               at({x, y}, {kTileWidth, kTileHeight}), "", 16, kTile,
                                               [self, i] {
                                                   if (SpawnMenu* menu = self.get())
                                                       menu->PlaceTile(i);
                                               })
                               .gameObject();
        Place picture = at({0, -4}, {kTileHeight - 36, kTileHeight - 36});
        picture.anchor = picture.pivot = Vector2(0.5f, 1);
        MenuWidgets::box(tile, "Picture", picture, kTile);
        Place name = at({0, 4}, {kTileWidth - 8, 30});
        name.anchor = name.pivot = Vector2(0.5f, 0);
        MenuWidgets::label(tile, "Name", name, "", 16).alignment = TextAlignment::MiddleCenter;
        tiles_.push_back(tile);
    }
}

// isOpen has to be registered, as onStart reads it to reopen the menu after a load. The panel,
// tiles and catalogue are not; Open makes them anew.
void SpawnMenu::describe(TypeBuilder<SpawnMenu>& t) {
    t.field("cam", &SpawnMenu::cam)
        .field("key", &SpawnMenu::key)
        .field("isOpen", &SpawnMenu::isOpen)
        .field("lastPlaced", &SpawnMenu::lastPlaced)
        .field("placedObject", &SpawnMenu::placedObject)
        .op("Toggle", &SpawnMenu::Toggle)
        .op("Open", &SpawnMenu::Open)
        .op("Close", &SpawnMenu::Close)
        .op("ShowCategory", &SpawnMenu::ShowCategory)
        .op("PlaceTile", &SpawnMenu::PlaceTile);
}

}  // namespace ragbox
