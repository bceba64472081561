/*
 * Shows the cart's costs and lets the player open, trim, cancel or pay for it. Button clicks go to
 * the shared cart, whose money events come back here to refresh the labels and send an amount
 * flying. Each frame the total decides whether the cost panel is offered at all. Two flags hold
 * the state: isCartCostShown for having something to pay, cartIsOpen for the list being out,
 * during which the cost panel is tucked away.
 */
#include "garage/cart/shopping_cart_gui.h"

#include "garage/cart/purchase_manager.h"
#include "objectives/money_manager.h"
#include "online/achievements/achievement_manager.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "shell/menu/ui_on_screen_control_transitions.h"

namespace quib {
namespace {

constexpr Color kUnaffordable{1, 0, 0};
constexpr float kRefundFlight = 250;  ///< To the left, design units.

ShoppingCart& Cart() {
    return PurchaseManager::shoppingCart;
}

/// Where `place` lies in the space in which `label` moves.
Vector3 BesideLabel(const UILabel& label, const Node& place) {
    return label.GetNode().Parent()->InverseTransformPoint(place.Position());
}

// Both ends are set before the restart, so that the flight begins at the new place. All tweens on
// the label's node restart together and stay in step. The label is reused, so a new amount cuts
// short one still in flight.
void Fly(UILabel& label, std::string text, Vector3 from, Vector3 to) {
    label.text = std::move(text);
    const auto flight = label.GetComponent<TweenPosition>();
    flight->from = from;
    flight->to = to;
    for (const Handle<UITween>& tween : label.GetNode().GetComponents<UITween>()) tween->Restart();
}

}  // namespace

void ShoppingCartGUI::Awake() {
    trophyButton->onClick.Subscribe(AchievementManager::ShowAchievements);
    checkoutButton->onClick.Subscribe(this, [] { Cart().Checkout(); });
    cancelButton->onClick.Subscribe(this, [] { Cart().ClearCart(); });
    cartDownButton->onClick.Subscribe(this, &ShoppingCartGUI::OpenCart);
    cartUpButton->onClick.Subscribe(this, &ShoppingCartGUI::CloseCart);
    for (const PurchaseCategory category : kPurchaseCategories) {
        // The entries are indexed by enum value and must stand in the order of PurchaseCategory,
        // with Parts at index 2. Passing false also puts that part of the truck back as saved.
        categories[static_cast<int>(category)].button->onClick.Subscribe(
            this, [category] { Cart().RemoveCategoryFromCart(category, false); });
    }
    Cart().onMoneyAdded.Subscribe(this, &ShoppingCartGUI::AnimateAddMoney);
    Cart().onMoneyRemoved.Subscribe(this, &ShoppingCartGUI::AnimateRemoveMoney);
    MoneyManager::onChanged.Subscribe(this, &ShoppingCartGUI::UpdateMoney);
    // Places the panel directly, without a slide, so that it starts out of view.
    cartCost->GetNode().SetLocalPosition(kUp * kTuckedY);
    ShowArrows();
}

void ShoppingCartGUI::OnEnable() {
    SetMoneyLabels();
}

void ShoppingCartGUI::Start() {
    ResetGrid();
}

void ShoppingCartGUI::Update() {
    // Judged once a frame, so that one selection taking another's place does not shake the panel.
    Cart().TotalCost() > 0 ? ShowCheckoutButtons() : HideCheckoutButtons();
    // PingPong runs from 0 up to 1 and back, so the arrows fade between black and white: a phase
    // of 0.25 gives 0.25, and 1.25 gives 0.75.
    upArrow->color = downArrow->color =
        kWhite.Scaled(PingPong(static_cast<float>(Time::Now()) * blinkSpeed, 1));
}

// The exchange makes a second call do nothing. Marking the cost as shown keeps the next Update
// from sliding the panel back in over the open list, and lets it close the list again if there is
// nothing to pay.
void ShoppingCartGUI::OpenCart() {
    if (std::exchange(cartIsOpen, true)) return;
    isCartCostShown = true;
    transitions->Show();
    SlideCostPanel(kShownY, kTuckedY);
}

void ShoppingCartGUI::CloseCart() {
    if (!std::exchange(cartIsOpen, false)) return;
    transitions->Hide();
    SlideCostPanel(kTuckedY, kShownY);
}

void ShoppingCartGUI::ShowCheckoutButtons() {
    if (!std::exchange(isCartCostShown, true)) SlideCostPanel(kTuckedY, kShownY);
}

// With the list open the cost panel is already tucked, so only the list is hidden, and the arrows
// need their own refresh because SlideCostPanel is not called.
void ShoppingCartGUI::HideCheckoutButtons() {
    if (!std::exchange(isCartCostShown, false)) return;
    if (std::exchange(cartIsOpen, false)) {
        transitions->Hide();
        ShowArrows();
    } else {
        SlideCostPanel(kShownY, kTuckedY);
    }
}

// Callers set the flags first, since the arrows are refreshed from them here.
void ShoppingCartGUI::SlideCostPanel(float fromY, float toY) {
    cartCost->from = kUp * fromY;
    cartCost->to = kUp * toY;
    cartCost->Restart();
    ShowArrows();
}

// At most one arrow shows: up while the list is open, down while it is closed with something to
// pay, and neither otherwise.
void ShoppingCartGUI::ShowArrows() {
    cartUpButton->GetNode().SetActive(cartIsOpen);
    cartDownButton->GetNode().SetActive(isCartCostShown && !cartIsOpen);
}

void ShoppingCartGUI::UpdateMoney() {
    currentMoney->text = GroupedText(MoneyManager::CurrentMoney());
    currentMultiplier->text = fmt::format("{:.2f}", MoneyManager::CurrentMultiplier());
    // The same comparison as at checkout, so red means that the purchase would be refused; a total
    // equal to the balance stays white.
    totalCost->color = MoneyManager::CurrentMoney() < Cart().TotalCost() ? kUnaffordable : kWhite;
}

void ShoppingCartGUI::SetMoneyLabels() {
    for (const PurchaseCategory category : kPurchaseCategories) {
        const CategoryButton& entry = categories[static_cast<int>(category)];
        const int cost = Cart().Cost(category);
        entry.cost->text = GroupedText(cost);
        // A group whose items all cost 0, such as owned parts, gets no button. The buttons are
        // switched before ResetGrid, which lays out and counts the active ones.
        entry.button->GetNode().SetActive(cost != 0);
    }
    ResetGrid();
    totalCost->text = "- " + GroupedText(Cart().TotalCost());
    UpdateMoney();
}

// With the list closed the group buttons are not in view, so the total stands in for them.
const Node& ShoppingCartGUI::PlaceOf(PurchaseCategory category) const {
    return cartIsOpen ? categories[static_cast<int>(category)].button->GetNode()
                      : totalCost->GetNode();
}

void ShoppingCartGUI::ResetGrid() {
    grid->Reposition();
    // The list wakes after the panel that holds it; Start comes back here once it has.
    if (!transitions->show) return;
    if (grid->ActiveCount() > 0) {
        transitions->SetNewEndPosition(transitions->endingPosition);
    } else {
        // An empty list would slide down as a bare card; it stops short until a group comes back.
        HideCheckoutButtons();
        // Moves the end position by three cell heights: 120 for cells 40 high.
        transitions->SetNewEndPosition(transitions->endingPosition + grid->cellSize.y * 3);
    }
}

void ShoppingCartGUI::AnimateAddMoney(PurchaseCategory category, int cost) {
    // The labels come first, because this can switch on the group's button and shift the grid;
    // only then is the button's position the one to fly to.
    SetMoneyLabels();
    // The amount lands on its group's button, which the list carries whether it is open or not.
    const Node& button = categories[static_cast<int>(category)].button->GetNode();
    Fly(*animatedAddMoney, "+ " + GroupedText(cost), kZero, BesideLabel(*animatedAddMoney, button));
}

void ShoppingCartGUI::AnimateRemoveMoney(PurchaseCategory category, int cost) {
    // The start is taken before the labels are refreshed. Removing the last group hides its button
    // and can close the list, after which PlaceOf would give the total's place instead.
    const Vector3 start = BesideLabel(*animatedRemoveMoney, PlaceOf(category));
    Fly(*animatedRemoveMoney, "- " + GroupedText(cost), start, start - kRight * kRefundFlight);
    SetMoneyLabels();
}

}  // namespace quib
