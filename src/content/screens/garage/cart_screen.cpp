/*
 * Builds the wallet card and, below it, a clipped drawer that holds the cart's cost panel and its
 * category buttons. AddCart puts one ShoppingCartGUI on the docked column, and the helpers fill in
 * its handles to labels, buttons and tweens. The drawer moves through nested nodes: a fixed rail,
 * a list with the show and hide tweens, and the cost panel with a tween of its own. Two floating
 * labels beside the column are prepared for amounts of money that come and go.
 */
#include "content/screens/garage/garage_pieces.h"
#include "content/screens/garage/garage_screens.h"
#include "garage/cart/shopping_cart_gui.h"
#include "shell/menu/ui_on_screen_control_transitions.h"

namespace quib {
namespace {

constexpr float kWidth = 340;
constexpr float kWalletHeight = 64;
constexpr float kCostHeight = 142;
constexpr float kListHeight = 122;
constexpr float kPadding = 12;
constexpr float kGap = 6;
constexpr int kDepth = 20;

struct CategorySpec {
    const char* name;
    const char* icon;
};

/// By PurchaseCategory. The icons are those of the tabs.
constexpr CategorySpec kCategories[] = {
    {"RemovePowertrain", "flash_on"}, {"RemoveSuspension", "swap_vert"}, {"RemoveParts", "build"},
    {"RemovePaint", "format_paint"},  {"RemoveTires", "album"},
};

// Slots are cut from both ends inwards, so the calls run from the outer edge to the middle. The
// multiplier is cut from the right before the times sign, which therefore stands to its left, and
// the balance gets the room left over.
void AddWallet(ShoppingCartGUI& cart, const Slot& slot) {
    const Theme& theme = GetTheme();
    Slot card = kit::Card(slot, "Wallet", 4);
    cart.trophyButton =
        kit::IconButton(card.Right(theme.rowHeight), "Trophies", "emoji_events", kit::Look::Plain);
    // The returned slot is dropped on purpose: the cut serves as a margin before the coin.
    card.Left(theme.gap, 0);
    kit::Icon(card.Left(32), "Coin", kMoneyIcon, theme.accent);
    const TextRole muted{theme.body.style, theme.mutedText};
    cart.currentMultiplier = kit::Text(card.Right(44, 1), "Multiplier", "", muted);
    kit::Text(card.Right(14), "Times", "×", muted, Align::End);
    cart.currentMoney = kit::Text(card, "Balance", "", theme.title);
}

void AddCostPanel(ShoppingCartGUI& cart, Node& list) {
    const Theme& theme = GetTheme();
    Node& node = list.AddChild("Cost");
    cart.cartCost = node.AddComponent<TweenPosition>();
    Slot card = kit::Card(Slot(node, Vector2(kWidth, kCostHeight)), "Card", kPadding);

    Slot buttons = card.BottomRow(theme.rowHeight, kGap);
    cart.cancelButton = kit::Button(buttons.Left(110), "Cancel", "Cancel");
    cart.checkoutButton = kit::Button(buttons, "Checkout", "Checkout", kit::Look::Primary, "check");

    // Both arrow buttons occupy this same slot, so just one of them should be active at a time.
    const Slot arrow = card.Right(theme.rowHeight);
    cart.cartDownButton = kit::IconButton(arrow, "OpenCart", "expand_more");
    cart.cartUpButton = kit::IconButton(arrow, "CloseCart", "expand_less");
    cart.downArrow = cart.cartDownButton->GetNode().Find("Icon")->GetComponent<UISprite>();
    cart.upArrow = cart.cartUpButton->GetNode().Find("Icon")->GetComponent<UISprite>();
    card.Left(4, 0);
    kit::Icon(card.Left(28), "CartIcon", "shopping_cart", theme.mutedText);
    cart.totalCost = kit::Text(card, "Total", "", theme.title, Align::End);
}

void AddCategories(ShoppingCartGUI& cart, const Slot& slot) {
    const Theme& theme = GetTheme();
    Slot card = kit::Card(slot, "Groups", kPadding);
    kit::Text(card.Row(20, kGap), "Help", "Tap a group to take it out", theme.caption,
              Align::Center);
    const Slot row = card.Group("Grid");
    auto& grid = row.GetNode().AddComponent<UIGrid>();
    grid.columns = UIGrid::kOneRow;
    grid.pivot = Vector2(0.5f);
    // The step includes one gap, and the button is a gap narrower than the step. In a row 316 wide
    // that is (316 + 6) / 5 = 64.4 for the step and 58.4 for the button.
    grid.cellSize = {(row.Size().x + kGap) / std::size(kCategories), row.Size().y};
    cart.grid = grid;

    // Every button is built on this one slot; the grid spreads them out.
    const Slot cell = row.Aligned(grid.cellSize - Vector2(kGap, 0));
    for (size_t i = 0; i < std::size(kCategories); ++i) {
        UIButton& button =
            kit::IconButton(cell, kCategories[i].name, kCategories[i].icon, kit::Look::Normal, "0");
        // The index ties the button to its PurchaseCategory, so a new category needs its entry at
        // the matching place in kCategories. The label starts at "0" and is kept for the count.
        cart.categories[i] = {button, button.GetNode().Find("Label")->GetComponent<UILabel>()};
        kit::Icon(Slot(*button.GetComponent<UIRect>()).Inset(2).Aligned({15, 15}, kit::kTopRight),
                  "Cross", "close", theme.danger);
    }
}

/// The list and the cost panel wait above a window, and slide down into it.
void AddDrawer(ShoppingCartGUI& cart, const Slot& slot) {
    using Transitions = UIOnScreenControlTransitions;
    auto& window = slot.Add<UIPanel>("Drawer");
    window.clips = true;
    // Centre of the cost panel when its top is one gap below the window's top. AddCart leaves 346
    // - 64 = 282 for the window, so this is 141 - 6 - 71 = 64. The rail subtracts kShownY, which
    // puts a panel at kShownY in a list at zero exactly there.
    const float firstPlace = slot.Size().y / 2 - kGap - kCostHeight / 2;
    Node& list = window.GetNode()
                     .AddChild("Rail", kUp * (firstPlace - ShoppingCartGUI::kShownY))
                     .AddChild("List");

    auto& show = list.AddComponent<TweenPosition>();
    auto& hide = list.AddComponent<TweenPosition>();
    // The end of one tween is the start of the other, so the list does not jump when it turns
    // round. At this height the category card, centred at 64 + 10 = 74 in the window, has its top
    // at 135, one gap below the edge at 141. A cost panel at kTuckedY then lies one gap under the
    // card.
    show.to = hide.from =
        kUp * (ShoppingCartGUI::kShownY - ShoppingCartGUI::kTuckedY - kListHeight - kGap);
    show.group = Transitions::kShowGroup;
    hide.group = Transitions::kHideGroup;
    Node& holder = list.AddChild(
        "Holder", kUp * (ShoppingCartGUI::kTuckedY + (kCostHeight + kListHeight) / 2 + kGap));
    holder.SetActive(false);
    AddCategories(cart, Slot(holder, Vector2(kWidth, kListHeight)));
    AddCostPanel(cart, list);
    cart.transitions = list.AddComponent<Transitions>();
}

UILabel& AddFlyingAmount(const Slot& rest, const std::string& name, Color color, float endScale) {
    constexpr float kFlightDuration = 0.9f;
    UILabel& label = kit::FloatingText(rest.Group(name + "Rest"), name, "", GetTheme().title);
    label.color = color;
    Node& node = label.GetNode();
    node.AddComponent<TweenPosition>().easing = Easing::InOut;
    node.AddComponent<TweenScale>().to = Vector3(endScale);
    auto& fade = node.AddComponent<TweenAlpha>();
    fade.from = 1;
    fade.to = 0;
    fade.easing = Easing::In;
    // Has to come after the three tweens are added, because it sets the duration on those it finds
    // on the node. Equal durations make the move, the scaling and the fade end together.
    for (const Handle<UITween>& tween : node.GetComponents<UITween>())
        tween->duration = kFlightDuration;
    return label;
}

}  // namespace

void AddCart(MainScene& main) {
    const Theme& theme = GetTheme();
    const Vector2 size{kWidth, kWalletHeight + kListHeight + kCostHeight + 3 * kGap};
    Slot column = kit::Dock(kit::Layer(main.menu, "Cart", kDepth), "Dock", kit::kTopRight, size);
    auto& cart = column.GetNode().AddComponent<ShoppingCartGUI>();
    const Slot wallet = column.Row(kWalletHeight, 0);
    AddDrawer(cart, column);
    AddWallet(cart, wallet);

    // The slot is aligned to the column's bottom left and then moved by its own width, so the
    // amounts rest just outside the column.
    const Slot rest = column.Aligned({200, 40}, kit::kBottomLeft).Moved({-200, 0});
    cart.animatedAddMoney = AddFlyingAmount(rest, "Added", theme.text, 0.7f);
    cart.animatedRemoveMoney = AddFlyingAmount(rest, "Removed", theme.good, 1.1f);
}

}  // namespace quib
