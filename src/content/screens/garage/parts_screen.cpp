/*
 * Builds the parts tab as three rows: a stepper for the category, a stepper for the style and a
 * switch for the winch. PartsCategoryGUI on the holder gets all their handles, plus one
 * PartsCategoryGuiElement for each entry of kCategories. The main menu's Parts tab must be built
 * first, because its MenuCameraElement is looked up here.
 */
#include "content/screens/garage/garage_pieces.h"
#include "content/screens/garage/garage_screens.h"
#include "controls/menu_cameras/menu_camera_element.h"
#include "garage/screens/parts_category_gui.h"

namespace quib {
namespace {

struct CategorySpec {
    const char* name;  ///< In the catalogues, and of the menu camera's view.
    const char* caption;
    CartPurchaseType type;
};

using enum CartPurchaseType;

// The order is the order of screen.elements. A name must match both the catalogue and the camera
// view, while the caption can be changed freely.
constexpr CategorySpec kCategories[] = {
    {"Body", "Body", PartsBody},        {"FrontBumper", "Front bumper", PartsFrontBumper},
    {"Hood", "Hood", PartsHood},        {"FrontFender", "Front fenders", PartsFrontFender},
    {"Mirror", "Mirrors", PartsMirror}, {"Driver", "Driver", PartsDriver},
    {"Slider", "Sliders", PartsSlider}, {"RearFender", "Rear fenders", PartsRearFender},
    {"Bed", "Bed", PartsBed},           {"RearBumper", "Rear bumper", PartsRearBumper},
};

}  // namespace

void BuildPartsScreen(MainScene& main, Node& holder) {
    Slot card = AddWorkCard(holder, "Parts", "build", RowsHeight(3));
    auto& screen = holder.AddComponent<PartsCategoryGUI>();
    screen.menuCameraElement =
        main.menu.FindDeep("Tabs")->FindDeep("Parts")->GetComponent<MenuCameraElement>();
    screen.categoryArrows = AddOptionArrows(card.Row(), "Category", "Part");
    // The captions all lie on the stepper's label, one over another. Each carries its own element,
    // so showing a category's caption also gives the camera name and the purchase type that belong
    // to it.
    for (const CategorySpec& spec : kCategories) {
        const UILabel& entry = kit::Text(*screen.categoryArrows.label, spec.name, spec.caption,
                                         GetTheme().button, Align::Center);
        auto& element = entry.GetNode().AddComponent<PartsCategoryGuiElement>();
        element.menuCameraName = spec.name;
        element.type = spec.type;
        screen.elements.push_back(element);
    }
    screen.partArrows = AddOptionArrows(card.Row(), "Style", "Style");

    const SwitchParts winch = AddSwitch(card.Row(), "WinchSwitch", "link", "Winch (free)");
    screen.winch = winch.button;
    screen.winchButton = winch.on;
    screen.winchX = winch.off;
}

}  // namespace quib
