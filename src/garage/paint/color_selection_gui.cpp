#include "garage/paint/color_selection_gui.h"

#include "garage/cart/purchase_manager.h"
#include "garage/paint/color_hsv.h"
#include "garage/paint/color_picker.h"
#include "garage/screens/option_arrows.h"
#include "platform/ui.h"
#include "shell/menu/main_menu_items.h"
#include "shell/menu/selected_menu_item.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"

namespace quib {
namespace {

constexpr int kPrimaryCost = 1000;
constexpr int kSecondaryCost = 500;
constexpr int kUnknownCost = 10000;  ///< For a category that a newer screen may bring.

/// The hue of the hue strip's band of greys, which reads back as 359 once it has been drawn.
constexpr float kGreyBandHue = 359;

/// The paint that a pixel of the hue strip and one of the shade strip make together.
Color Compose(Color huePixel, Color shadePixel) {
    const float hue = ColorHSV(huePixel).h;
    const float value = ColorHSV(shadePixel).v;
    if (hue == ColorHSV::kNoHue || hue == kGreyBandHue)
        return kWhite.Scaled((1 - shadePixel.a + value) / 2);
    return ColorHSV(hue, shadePixel.a, value).ToColor();
}

}  // namespace

int ColorSelectionGUI::GetCost(ColorCategory category) {
    switch (category) {
        case ColorCategory::PrimaryColor: return kPrimaryCost;
        case ColorCategory::SecondaryColor:
        case ColorCategory::TertiaryColor: return kSecondaryCost;
    }
    return kUnknownCost;
}

void ColorSelectionGUI::Awake() {
    colorPicker->OnColorChanged.Subscribe(this, &ColorSelectionGUI::ColorChanged);
    grayscalePicker->OnColorChanged.Subscribe(this, [this](Color) { GrayscaleChanged(); });
    for (const Handle<ColorPaintButtons>& button : colorbuttons) {
        button->GetComponent<UIButton>()->onClick.Subscribe(
            this, [this, button] { ColorItemChanged(*button); });
    }
    switchRight->onClick.Subscribe(this, [this] { ShowPage(*colors2); });
    switchLeft->onClick.Subscribe(this, [this] { ShowPage(*colors1); });
    ShowPage(*colors1);
}

void ColorSelectionGUI::ShowPage(const Node& page) {
    const bool isFirst = &page == colors1.Get();
    colors1->SetActive(isFirst);
    switchRight->GetNode().SetActive(isFirst);
    colors2->SetActive(!isFirst);
    switchLeft->GetNode().SetActive(!isFirst);
}

void ColorSelectionGUI::SetupMenuColors() {
    // The configurator is always active, and the shop is often on a tab that is not open.
    TruckMainMaster::Instance()->StartRoutine(SetupMenuColorsIE());
}

/// The saved colours are applied in the frame that loads them, and read in the next.
Routine ColorSelectionGUI::SetupMenuColorsIE() {
    co_await NextFrame();
    const Handle<TruckMainSlave> truck = TruckMainMaster::SelectedTruck();
    if (!truck) co_return;
    for (const Handle<ColorPaintButtons>& button : colorbuttons)
        button->ColorChanged(truck->colors[static_cast<int>(button->type)]);
    ColorItemChanged(*colorbuttons.front());
}

void ColorSelectionGUI::ColorItemChanged(ColorPaintButtons& button) {
    currentButton = button;
    selectedItem->SetPosition(button.GetNode());
    colorPicker->SetColorPos(button.color);
    grayscalePicker->SetColorPos(button.color);
    TintTabs();
}

void ColorSelectionGUI::ColorChanged(Color hue) {
    grayscalePicker->uiTexture->color = hue;
    GrayscaleChanged();
}

void ColorSelectionGUI::GrayscaleChanged() {
    const auto truck = TruckOnShow();
    if (!truck || !currentButton) return;
    const Color paint = Compose(colorPicker->color, grayscalePicker->color);
    grayscalePicker->currentColor->color = paint;
    currentButton->ColorChanged(paint);
    truck->ChangeColor(currentButton->type, paint);
    TintTabs();
    PurchaseManager::SelectUpgrade(CartPurchaseType::Paint, static_cast<int>(currentButton->type),
                                   GetCost(currentButton->category));
}

void ColorSelectionGUI::TintTabs() const {
    if (currentButton->type != ColorType::Body) return;
    if (const auto tabs = MainMenuItems::Instance()) tabs->ColorChanged(currentButton->color);
}

}  // namespace quib
