/// A group of sliding panels, and on them a few of the menu's small behaviours to try alone.
#include "content/ui/kit.h"
#include "multiplayer/menu/multiplayer_on_off.h"
#include "platform/render.h"
#include "shell/menu/plus_button_flashing.h"
#include "shell/menu/tween_scroll_view.h"
#include "shell/menu/ui_change_label_text.h"
#include "shell/menu/ui_on_screen_control_transitions.h"
#include "shell/menu/ui_on_screen_controls.h"
#include "shell/safe_area_ui.h"
#include "shell/utilities/fade_transitions.h"
#include "workshop/ui/dragged_element_gui.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

using Panel = UIOnScreenControlTransitions;

constexpr Vector2 kPanelSize{560, 220};

struct SlidingCard {
    Panel& panel;
    Slot card;
};

// Both tweens sit on the dock and are told apart by their group: the show one comes in from a
// point 700 below, and the hide one goes back to that same point. The panel belongs to the dock,
// so callers can switch the card off without switching off the panel that slides it.
SlidingCard AddSlidingCard(Node& screen, std::string name, Vector2 shift = {}) {
    const Slot dock = kit::Dock(screen, std::move(name), kit::kMiddle, kPanelSize, shift);
    auto& show = dock.GetNode().AddComponent<TweenPosition>();
    auto& hide = dock.GetNode().AddComponent<TweenPosition>();
    show.group = Panel::kShowGroup;
    hide.group = Panel::kHideGroup;
    show.from = hide.to = -kUp * 700.0f;
    return {dock.GetNode().AddComponent<Panel>(), kit::Card(dock, "Holder")};
}

void AddStrip(Node&, Slot card) {
    constexpr int kTiles = 12;
    constexpr float kTileSize = 110;
    constexpr float kGlideSeconds = 0.4f;
    const std::vector<Slot> arrows = card.BottomRow().Columns(2);
    auto& view = card.Add<UIPanel>("View").GetNode().AddComponent<UIScrollView>();
    Node& tiles = view.GetNode().AddChild("Tiles");
    view.content = tiles;
    view.scrollsX = true;
    view.scrollsY = false;
    auto& grid = tiles.AddComponent<UIGrid>();
    grid.columns = UIGrid::kOneRow;
    // A cell is the tile's 110 plus the theme's gap, so that neighbouring tiles do not touch.
    grid.cellSize = Vector2(kTileSize + GetTheme().gap);
    tiles.AddComponent<SafeAreaGridUI>();
    for (int number = 1; number <= kTiles; ++number) {
        const Slot tile = kit::Box(Slot(tiles, Vector2(kTileSize)), "Tile", GetTheme().control);
        kit::Text(tile, "Number", std::to_string(number), GetTheme().title, Align::Center);
    }

    // The target is worked out at the click, from where the strip is then, so a click in mid-glide
    // adds its distance to the place reached so far. The tiles are a node of the scene and not a
    // local, so the handlers may keep the reference after this function returns.
    const auto glideBy = [&tiles](float distance) {
        return [&tiles, distance] {
            TweenScrollView::Begin(tiles, kGlideSeconds, tiles.LocalPosition() + kRight * distance);
        };
    };
    // Going back moves the strip right by one card's width and going on moves it left, since it is
    // the tiles that move and not the view.
    kit::IconButton(arrows[0], "Back", "chevron_left").onClick.Subscribe(glideBy(card.Size().x));
    kit::IconButton(arrows[1], "On", "chevron_right").onClick.Subscribe(glideBy(-card.Size().x));
}

void AddOnlineMode(Node& screen, Slot card) {
    auto& mode = screen.AddComponent<OnlineMode>();
    kit::Button(card.BottomRow(), "Switch", "Switch")
        .onClick.Subscribe(&mode, &OnlineMode::ToggleConnection);
    Node& status = kit::Text(card, "Status", "Offline", GetTheme().title, Align::Center).GetNode();
    mode.status = status.AddComponent<UIChangeLabelText>();
    mode.status->strings = {"Online"};

    // The message rests below the main panel, by a panel's height of 220 and the gap.
    auto [message, body] = AddSlidingCard(screen, "Message", {0, -kPanelSize.y - GetTheme().gap});
    body.GetNode().SetActive(false);
    mode.userMessage = message;
    UIButton& accept = kit::Button(body.BottomRow(), "Accept", "Go online", kit::Look::Primary);
    accept.onClick.Subscribe(&mode, &OnlineMode::SetOnlineModeConnection);
    accept.onClick.Subscribe(&message, &Panel::Hide);
    const Slot row = body.BottomRow();
    kit::Button(row, "Never", "Don't ask again")
        .onClick.Subscribe(&mode, &OnlineMode::DontShowAgain);
    mode.dontShowAgainCheck =
        kit::Icon(row.Aligned(Vector2(32), kit::kRightSide), "Check", "check").GetNode();
    mode.dontShowAgainCheck->SetActive(false);
    kit::Text(body, "Warning", "Other players will see your truck.");
}

void AddLooseDial(Node&, Slot card) {
    const Slot reset = card.BottomRow();
    UISprite& dial = kit::Box(card.Aligned(Vector2(96)), "Dial", kWhite, UISprite::kRound);
    kit::Icon(Slot(dial).Inset(24), "Icon", "open_with", kBlack);
    dial.isTouchable = true;
    dial.GetNode().AddComponent<PlusButtonFlashing>();
    dial.GetNode().AddComponent<UIDragObject>();
    auto& element = dial.GetNode().AddComponent<DraggedElementGUI>();
    element.type = DraggedElementGUI::DraggableType::Speedo;
    // The home position is copied while the panel is built, so the dial returns there wherever it
    // has been dragged since. Delay makes a routine, which is then started on the element.
    kit::Button(reset, "PutBack", "Put the dial back")
        .onClick.Subscribe(&element, [&element, home = card.Center()] {
            element.StartRoutine(element.Delay(home));
        });
}

// Each row of the table becomes a tab, a sliding panel and its contents, so another panel takes a
// function and a row here; the tab bar is divided by the table's size.
void BuildPanels(Node& scene) {
    constexpr std::pair<const char*, void (*)(Node&, Slot)> kPanels[] = {
        {"Strip", AddStrip}, {"Mode", AddOnlineMode}, {"Drag", AddLooseDial}};
    auto& camera = scene.AddChild("Camera").AddComponent<Camera>();
    camera.clear = Camera::Clear::Color;
    camera.backgroundColor = Color::Hex(0x6f93b4);

    Node& screen = kit::Screen(scene, "Panels");
    auto& group = screen.AddComponent<UIGroupOnScreenControls>();
    const std::vector<Slot> cells =
        kit::Card(kit::Dock(screen, "Tabs", kit::kTop, {kPanelSize.x, 72}), "Bar", 8)
            .Columns(std::size(kPanels));
    for (size_t i = 0; const auto& [name, fill] : kPanels) {
        UIButton& tab = kit::Button(cells[i++], name, name);
        tab.onClick.Subscribe(&group, [&group] { group.Show(); });
        const auto [panel, card] = AddSlidingCard(screen, std::string(name) + "Panel");
        fill(screen, card);
        // Only the card is switched off. What fill puts on the screen itself, such as OnlineMode
        // and its message panel, lies outside the card and stays as fill left it.
        card.GetNode().SetActive(false);
        // The two lists run in parallel: entry 0 of both is Strip, entry 1 Mode and entry 2 Drag.
        // The click handler passes no index, so both must be filled in the same order.
        group.menuItems.push_back(tab.GetNode());
        group.onScreenControls.push_back(panel);
    }
    kit::Button(kit::Dock(screen, "FadeDock", kit::kBottomRight, {160, 56}), "Fade", "Fade")
        .onClick.Subscribe(&MenuFade::StartFade);
}

const WorkshopScene kScene("panels", "Sliding panels, a gliding strip and a loose dial",
                           BuildPanels);

}  // namespace
}  // namespace quib
