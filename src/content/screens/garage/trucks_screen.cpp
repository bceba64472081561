/*
 * Builds the truck tab: a scrolling row of truck buttons at the bottom, a buy button above its
 * right end, and an arrow at each side. The shared state is a TruckSelectionGUI added as a manager
 * of main, and the helpers fill in its handles while their widgets go under the holder. The
 * loading ring is the exception and gets a screen of its own in the scene. Names and prices come
 * from TruckAndLevelManager, whose instance must exist by then.
 */
#include "content/screens/garage/garage_pieces.h"
#include "content/screens/garage/garage_screens.h"
#include "garage/screens/truck_selection_gui.h"
#include "platform/text.h"
#include "world/levels/truck_and_level_manager.h"

namespace quib {
namespace {

constexpr Vector2 kRowSize{928, 88};
constexpr float kTruckWidth = 140;
constexpr float kRowPadding = 8;
constexpr Vector2 kOfferSize{290, 72};

void AddPrice(Slot slot, int price) {
    const Theme& theme = GetTheme();
    const std::string text = GroupedText(price);
    // The text is measured first so that lock and price can be centred as one. The icon takes 18 +
    // 3 = 21 of the extra 24, which leaves the text 3 to spare: a price 40 wide gets a slot of 64
    // and 43 of it for itself.
    Slot pair = slot.Aligned({LayOutText(text, theme.caption.style, {}).size.x + 24, 18});
    kit::Icon(pair.Left(18, 3), "Lock", "lock", theme.accent);
    kit::Text(pair, "Price", text, theme.caption).color = theme.accent;
}

TruckButton& AddTruckButton(const Slot& slot, const std::string& name, int price) {
    const Theme& theme = GetTheme();
    UIButton& plate = kit::BlankButton(slot, name);
    auto& button = plate.GetNode().AddComponent<TruckButton>();
    // A click goes to the TruckButton on the same node, not to the screen.
    plate.onClick.Subscribe(&button, &TruckButton::SetTruck);
    button.bg = plate.GetComponent<UISprite>();

    Slot face = Slot(*button.bg).Inset(kRowPadding);
    // Lock and price sit in one group, so a single node hides both once the truck needs no price.
    // The strip is cut before the name is placed, which centres the name in the room above it.
    const Slot lock = face.BottomRow(22, 0).Group("Locked");
    AddPrice(lock, price);
    button.locked = lock.GetNode();
    kit::Text(face, "Label", name, theme.value, Align::Center);

    UISprite& frame = kit::Box(*button.bg, "Chosen", theme.accent);
    frame.lineWidth = 3;
    button.chosen = frame.GetNode();
    return button;
}

void AddTruckRow(TruckSelectionGUI& screen, const Slot& slot) {
    const TruckAndLevelManager& catalogue = *TruckAndLevelManager::Instance();
    auto& window = slot.Add<UIPanel>("Row");
    window.clips = true;
    auto& view = window.GetNode().AddComponent<UIScrollView>();
    view.scrollsX = true;
    view.scrollsY = false;
    // The buttons go under this child and not under the window, so the view can move them while
    // the window stays put and clips them.
    view.content = window.GetNode().AddChild("Content");
    screen.scrollView = window.GetNode();

    // The buttons fill the row while they fit, and scroll when there are more.
    const int count = static_cast<int>(catalogue.truckList.size());
    // In a slot 912 wide, six trucks need 840 and are widened to share the 912, while seven need
    // 980 and run past the edge.
    const float width = std::max(slot.Size().x, count * kTruckWidth);
    const std::vector<Slot> cells =
        Slot(*view.content, Vector2(width, slot.Size().y)).Cells(count, 1, kRowPadding);
    // truckList and truckPriceList are read with the same index, so they must have the same order,
    // with a price for every truck. The buttons keep that order too.
    for (int i = 0; i < count; ++i)
        screen.truckButtons.push_back(
            AddTruckButton(cells[i], catalogue.truckList[i], catalogue.truckPriceList[i]));
}

void AddOffer(TruckSelectionGUI& screen, Node& holder) {
    const Theme& theme = GetTheme();
    // The shift of (928 - 290) / 2 = 319 lines up the right edges of offer and row: 319 + 145 =
    // 464, half the row's width. Vertically it clears the row by one gap.
    const Slot dock = kit::Dock(holder, "Offer", kit::kBottom, kOfferSize,
                                {(kRowSize.x - kOfferSize.x) / 2, kRowSize.y + theme.gap});
    UIButton& buy = kit::BlankButton(dock, "Buy", kit::Look::Primary);
    // Starts hidden; the screen holds the handle to bring it up.
    buy.GetNode().SetActive(false);
    screen.buyButton = buy;
    Slot face = Slot(*buy.GetComponent<UIRect>()).Inset(theme.gap);
    kit::Text(face.Left(96), "Label", "BUY", theme.title, Align::Center).color = theme.onAccent;
    Slot tag = Slot(kit::Box(face, "Tag", theme.panel)).Inset(theme.gap);
    kit::Icon(tag.Left(30), "Coin", kMoneyIcon, theme.accent);
    screen.cost = kit::Text(tag, "Cost", "", theme.title, Align::End);
}

// side does two jobs: it docks the arrow and, by the sign of x, picks the way the chevron points.
// The step is a member function called on the screen.
void AddArrow(TruckSelectionGUI& screen, Node& holder, const std::string& name, Vector2 side,
              void (TruckSelectionGUI::*step)()) {
    const Slot dock = kit::Dock(holder, name + "Dock", side, {64, 110});
    kit::IconButton(dock, name, side.x < 0 ? "chevron_left" : "chevron_right", kit::Look::Glass)
        .onClick.Subscribe(&screen, step);
}

UISprite& AddProgress(Node& scene) {
    // The ring has its own high layer so that it stays visible above a fade.
    constexpr int kAboveFade = 1000;
    const Slot middle(kit::Screen(scene, "TruckLoading", kAboveFade), Vector2(64));
    UISprite& ring = kit::Box(middle, "Progress", GetTheme().accent, UISprite::kRound);
    ring.lineWidth = 6;
    ring.fill = UISprite::Fill::Clockwise;
    return ring;
}

}  // namespace

void BuildTrucksScreen(MainScene& main, Node& holder) {
    const Theme& theme = GetTheme();
    auto& screen = main.AddManager<TruckSelectionGUI>("TruckSelection");
    screen.lockedColor = theme.well;
    screen.ownedColor = theme.good.WithAlpha(0.25f);
    screen.progress = AddProgress(main.scene);
    AddTruckRow(screen, kit::Card(kit::Dock(holder, "RowDock", kit::kBottom, kRowSize), "Card",
                                  kRowPadding));
    AddOffer(screen, holder);
    AddArrow(screen, holder, "PreviousTruck", kit::kLeft, &TruckSelectionGUI::Left);
    AddArrow(screen, holder, "NextTruck", kit::kRightSide, &TruckSelectionGUI::Right);
}

}  // namespace quib
