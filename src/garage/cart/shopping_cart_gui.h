/// The cart on the screen, under the player's balance. The cost panel, with the total and the
/// checkout and cancel buttons, comes out while there is something to pay. It opens into a list
/// with a button for each category, which takes that category out of the cart and off the truck.
#pragma once

#include <array>

#include "garage/cart/cart_purchase_type.h"
#include "platform/scene/singleton.h"

namespace quib {

class TweenPosition;
class UIButton;
class UIGrid;
class UILabel;
class UIOnScreenControlTransitions;
class UISprite;

class ShoppingCartGUI : public Singleton<ShoppingCartGUI> {
public:
    /// The cost panel's heights on the list, which carries it along when it opens.
    static constexpr float kTuckedY = -65;
    static constexpr float kShownY = -220;

    struct CategoryButton {
        Handle<UIButton> button;
        Handle<UILabel> cost;
    };

    Handle<UIButton> trophyButton;
    Handle<UIButton> cartDownButton;  ///< Opens the list.
    Handle<UIButton> cartUpButton;    ///< Closes it.
    Handle<UIButton> checkoutButton;
    Handle<UIButton> cancelButton;
    Handle<TweenPosition> cartCost;  ///< Moves the cost panel.
    Handle<UISprite> upArrow;
    Handle<UISprite> downArrow;
    Handle<UIGrid> grid;
    float blinkSpeed = 1;  ///< Of the arrows, in runs between black and white per second.
    std::array<CategoryButton, kPurchaseCategories.size()> categories;  ///< By PurchaseCategory.
    Handle<UILabel> currentMoney;
    Handle<UILabel> currentMultiplier;
    Handle<UILabel> totalCost;
    /// Amounts that fly into and out of the cart. Each node has a position tween among its tweens.
    Handle<UILabel> animatedAddMoney;
    Handle<UILabel> animatedRemoveMoney;
    Handle<UIOnScreenControlTransitions> transitions;  ///< Slides the list.

    bool cartIsOpen = false;
    bool isCartCostShown = false;

    void OpenCart();
    void CloseCart();
    /// Shows the balance and the multiplier, and the total in red when it is out of reach.
    void UpdateMoney();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void AnimateAddMoney(PurchaseCategory category, int cost);
    void AnimateRemoveMoney(PurchaseCategory category, int cost);
    void SetMoneyLabels();
    void ShowCheckoutButtons();
    void HideCheckoutButtons();
    /// Lays the list's buttons out again, and sets where the list stops when it slides down.
    void ResetGrid();
    void SlideCostPanel(float fromY, float toY);
    void ShowArrows();
    /// Where amounts of this category fly to and from.
    const Node& PlaceOf(PurchaseCategory category) const;
};

}  // namespace quib
