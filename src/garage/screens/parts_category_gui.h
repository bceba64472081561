/// The parts screen. It steps through the categories of the truck's catalogue and, within one,
/// through its groups; a group is fitted at once and handed to the cart. The winch switch beside
/// them is free, and saved at once.
#pragma once

#include <string>
#include <vector>

#include "garage/cart/cart_purchase_type.h"
#include "garage/screens/option_arrows.h"
#include "platform/scene/singleton.h"

namespace quib {

class MenuCameraElement;
struct Category;

/// The entry of one category, on a node that is named after it. One entry shows at a time.
class PartsCategoryGuiElement : public Component {
public:
    std::string menuCameraName;
    CartPurchaseType type = CartPurchaseType::PartsBody;

    int index = 0;  ///< The group last chosen here; 0 on a new truck, whatever that wears.

    /// Null when the selected truck has nothing to offer in this category.
    const Category* FindCategory() const;
};

class PartsCategoryGUI : public Singleton<PartsCategoryGUI> {
public:
    OptionArrows categoryArrows;
    OptionArrows partArrows;
    Handle<UIButton> winch;
    Handle<Node> winchX;       ///< Shows while the winch is off.
    Handle<Node> winchButton;  ///< Shows while it is fitted.
    std::vector<Handle<PartsCategoryGuiElement>> elements;
    Handle<MenuCameraElement> menuCameraElement;  ///< The tab's, whose view follows the category.

    bool isWinchActive = false;
    int categoryIndex = 0;  ///< Into elements.

    /// Starts afresh on the selected truck's first category.
    void Init();
    /// Gives the selected truck its winch or not, as saved.
    void SetWinch();
    void WinchToggle();

    void Awake() override;
    void OnEnable() override { ShowFittedGroup(); }
    /// Names the group that the truck wears in the category shown.
    void ShowFittedGroup();

private:
    void CategoryChanged(int direction);
    void PartChanged(int direction);
    void ShowWinch();
};

}  // namespace quib
