/// The paint shop. The player chooses one of the truck's paint slots and moves two strips, hue and
/// shade; the truck changes at once. Paint is never owned: each cart charges a changed slot once.
#pragma once

#include <vector>

#include "garage/paint/color_main_menu_parts.h"
#include "platform/scene/singleton.h"
#include "truck/truck_options.h"

namespace quib {

class ColorPicker;
class SelectedMenuItem;

/// The price class of a paint slot.
enum class ColorCategory { PrimaryColor, SecondaryColor, TertiaryColor };

/// The button of one paint slot, which wears the slot's colour.
class ColorPaintButtons : public ColorMainMenuParts {
public:
    ColorType type = ColorType::Body;
    ColorCategory category = ColorCategory::PrimaryColor;

    Color color;

    void ColorChanged(Color newColor) { Tint(color = newColor); }
};

class ColorSelectionGUI : public Singleton<ColorSelectionGUI> {
public:
    Handle<SelectedMenuItem> selectedItem;
    std::vector<Handle<ColorPaintButtons>> colorbuttons;  ///< The body's is the first.
    Handle<ColorPicker> colorPicker;                      ///< The hue strip.
    Handle<ColorPicker> grayscalePicker;                  ///< The shade strip.
    Handle<Node> colors1;                                 ///< The page with the slot buttons.
    Handle<Node> colors2;
    Handle<UIButton> switchRight;
    Handle<UIButton> switchLeft;

    Handle<ColorPaintButtons> currentButton;

    static int GetCost(ColorCategory category);

    /// Shows the selected truck's colours a frame later, with the body chosen.
    void SetupMenuColors();

    void Awake() override;

private:
    Routine SetupMenuColorsIE();
    void ColorItemChanged(ColorPaintButtons& button);
    void ColorChanged(Color hue);
    void GrayscaleChanged();
    void TintTabs() const;
    void ShowPage(const Node& page);
};

}  // namespace quib
