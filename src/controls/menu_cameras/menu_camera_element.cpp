/*
 * Turns a press on a menu button into a camera change by name. On the way it may be held back by a
 * filled shopping cart, and it retires the hint of the button's own page. Which page that is, and
 * whether the travel camera goes off, is decided by the node's name, so renaming a node changes
 * its behaviour.
 */
#include "controls/menu_cameras/menu_camera_element.h"

#include "controls/menu_cameras/menu_cameras.h"
#include "garage/cart/purchase_manager.h"
#include "shell/main_menu_buttons.h"
#include "shell/menu/main_menu_items.h"
#include "shell/tutorial_gui.h"
#include "world/travel/travel_level_selection.h"

namespace quib {

void MenuCameraElement::ChangeCamera() {
    if (const auto rig = MenuCameras::Instance()) rig->ChangeCamera(cameraName);
}

void MenuCameraElement::OnPress(bool isDown) {
    if (!isDown) return;
    if (!IsBlockedByCart()) {
        DismissHint();
        ChangeCamera();
    }
    const auto travel = TravelLevelSelection::Instance();
    // Outside the cart test, so a blocked press still turns the travel camera off.
    if (travel && GetNode().name != "Travel") travel->TurnOffCamera();
}

// Only a menu item that opts in is held back, and a cart whose total is 0 holds back nothing.
bool MenuCameraElement::IsBlockedByCart() const {
    const auto item = GetComponent<MainMenuItem>();
    return item && item->canBeBlockedByFullCart && PurchaseManager::shoppingCart.TotalCost() > 0;
}

void MenuCameraElement::DismissHint() {
    const auto menu = MainMenuButtons::Instance();
    const bool isTrucks = GetNode().name == "Trucks";
    if (!menu || (!isTrucks && GetNode().name != "Home")) return;
    (isTrucks ? menu->truckTutorial : menu->homeTutorial)->SetActive(false);
    (isTrucks ? menu->truckTutorialIsNeeded : menu->homeTutorialIsNeeded) = false;
    TutorialGUI::Instance()->SaveState();
}

}  // namespace quib
