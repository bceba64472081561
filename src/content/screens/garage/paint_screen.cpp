/*
 * Lays out the paint tab: seven colour slots on the left, and a hue strip and a shade strip on the
 * right. ColorSelectionGUI on the holder receives the pickers, the slot buttons, the marker and
 * two groups, one with the slots and one with their prices, that take up the same room. The tables
 * and the two row functions decide what is shown, and the Add functions build one widget each.
 * Slot buttons must exist before the marker, which is built on the first of them.
 */
#include "content/screens/garage/garage_pieces.h"
#include "content/screens/garage/garage_screens.h"
#include "garage/paint/color_hsv.h"
#include "garage/paint/color_picker.h"
#include "garage/paint/color_selection_gui.h"
#include "platform/render/texture.h"
#include "platform/text.h"
#include "shell/menu/selected_menu_item.h"

namespace quib {
namespace {

struct SlotSpec {
    const char* name;
    const char* icon;
    ColorType type;
    ColorCategory category;
};

using enum ColorCategory;

// The order here is the order of the cells and of colorbuttons, and the first entry gets the
// marker at the start. The category sets the price, so Metal, Tubes and Axles cost the same.
constexpr SlotSpec kSlots[] = {
    {"Body", "local_shipping", ColorType::Body, PrimaryColor},
    {"Metal", "build", ColorType::Metal, SecondaryColor},
    {"Tubes", "linear_scale", ColorType::Tube, SecondaryColor},
    {"Axles", "settings_ethernet", ColorType::Axle, SecondaryColor},
    {"Rings", "radio_button_unchecked", ColorType::Ring, TertiaryColor},
    {"Spokes", "camera", ColorType::Spokes, TertiaryColor},
    {"Bolts", "grain", ColorType::Bolts, TertiaryColor},
};

constexpr int kStripRows = 400;
constexpr int kHueRows = 360;  ///< One for each degree; the rows above them are grey.
constexpr float kStripWidth = 56;
constexpr float kThumbSize = 34;
constexpr float kCaptionHeight = 20;
// Four rows of 74 with three gaps of 10, 326 in all.
constexpr float kBodyHeight = 4 * 74 + 3 * 10;

// Rows 0 to 359 are fully saturated hues, with the row as the angle in degrees. Rows 360 to 399
// are one flat grey, which gives a grey base colour its own stretch of the strip.
Color HueOfRow(int row) {
    return row < kHueRows ? ColorHSV(row, 1, 1).ToColor() : Color::Hex(0x7f7f7f);
}

// The lower half scales white up from zero, and the upper half keeps white and lowers its alpha.
// Row 100 gives rise 0.5 and half-bright grey, row 200 gives opaque white, and row 399 gives alpha
// 0. The two halves meet at white, so there is no step in the middle.
Color ShadeOfRow(int row) {
    const float rise = 2.0f * row / kStripRows;
    return rise < 1 ? kWhite.Scaled(rise)
                    : kWhite.WithAlpha(InverseLerp(kStripRows - 1, kStripRows / 2.0f, row));
}

// Builds a vertical slider whose track is a picture painted row by row with colorOfRow, which is
// called for rows 0 to kStripRows - 1. Slider and picker share the face node. The image is one
// pixel wide, as the colour changes with the height alone.
ColorPicker& AddStrip(Slot column, const std::string& name, Color (*colorOfRow)(int)) {
    constexpr float kRadius = 10;
    kit::Text(column.BottomRow(kCaptionHeight, 0), name + "Caption", name, GetTheme().caption,
              Align::Center);
    const Slot face = column.Group(name);
    const Slot track = face.Inset(kRadius, kThumbSize / 4);
    // Shows through where the picture is transparent, as in the upper half of the shade strip.
    kit::Box(track.Inset(0.5f), "Backing", kWhite, kRadius);
    Image image(1, kStripRows);
    for (int row = 0; row < kStripRows; ++row) image.Set(0, row, colorOfRow(row));
    auto& picture = track.Add<UITexture>("Strip");
    picture.texture = std::make_shared<Texture>(std::move(image));
    picture.cornerRadius = kRadius;

    UISprite& thumb = kit::Box(face.Aligned({kStripWidth - 4, kThumbSize * 0.7f}), "Thumb", kWhite,
                               UISprite::kRound);
    thumb.shadow = 6;
    auto& slider = face.GetNode().AddComponent<UISlider>();
    slider.isVertical = true;
    // Equals the track's vertical inset, so the slider's travel ends where the picture does.
    // Change both together.
    slider.endMargin = kThumbSize / 4;
    slider.thumb = thumb.GetNode();

    auto& picker = face.GetNode().AddComponent<ColorPicker>();
    picker.uiTexture = picture;
    picker.currentColor = kit::Box(Slot(thumb).Inset(3), "Swatch", kWhite, UISprite::kRound);
    return picker;
}

ColorPaintButtons& AddSlotButton(Slot cell, const SlotSpec& spec) {
    kit::Text(cell.BottomRow(kCaptionHeight, 0), "Caption", spec.name, GetTheme().caption,
              Align::Center);
    Node& node = kit::IconButton(cell.Inset(2), spec.name, spec.icon).GetNode();
    node.GetComponent<UISprite>()->edge = GetTheme().edge;
    auto& button = node.AddComponent<ColorPaintButtons>();
    button.uiLogoSprite = node.Find("Icon")->GetComponent<UISprite>();
    button.type = spec.type;
    button.category = spec.category;
    return button;
}

SelectedMenuItem& AddMarker(Node& firstButton) {
    // The frame starts from a slot of no size on the first button; SelectedMenuItem has the
    // settings for its size and colour.
    UISprite& frame =
        kit::Box(Slot(firstButton, Vector2()), "Marker", kWhite, GetTheme().controlRadius + 4);
    frame.lineWidth = 3;
    auto& marker = frame.GetNode().AddComponent<SelectedMenuItem>();
    marker.isColor = true;
    marker.colorChangeSpeed = 2;
    marker.colorOpacity = 1;
    marker.additionalSize = Vector2(9);
    return marker;
}

void AddPriceList(Slot page) {
    const Theme& theme = GetTheme();
    for (const SlotSpec& spec : kSlots) {
        kit::ValueRow(page.Row(30, 4), std::string(spec.name) + "Price", spec.name,
                      GroupedText(ColorSelectionGUI::GetCost(spec.category)))
            .style = theme.body.style;
    }
}

}  // namespace

void BuildPaintScreen(MainScene&, Node& holder) {
    Slot card = AddWorkCard(holder, "Paint", "format_paint", kBodyHeight);
    auto& screen = holder.AddComponent<ColorSelectionGUI>();
    // Cuts go from the right edge inwards, so the shade strip is outermost and the hue strip
    // stands to its left.
    screen.grayscalePicker = AddStrip(card.Right(kStripWidth, 2), "Shade", ShadeOfRow);
    screen.colorPicker = AddStrip(card.Right(kStripWidth), "Hue", HueOfRow);
    screen.colorPicker->isRainbow = true;

    const Slot slots = card.Group("Slots");
    const std::vector<Slot> cells = slots.Cells(2, 4);
    for (size_t i = 0; i < std::size(kSlots); ++i)
        screen.colorbuttons.push_back(AddSlotButton(cells[i], kSlots[i]));
    screen.selectedItem = AddMarker(screen.colorbuttons.front()->GetNode());
    screen.colors1 = slots.GetNode();

    const Slot prices = card.Group("Prices");
    AddPriceList(prices);
    screen.colors2 = prices.GetNode();

    // Seven slots leave the eighth cell of the grid free for the two switches. They are built on
    // the card and not in either group, so hiding a group does not hide the button that brings it
    // back.
    const Slot corner = card.Cells(2, 4).back();
    screen.switchRight =
        kit::IconButton(corner, "ShowPrices", "chevron_right", kit::Look::Plain, "Prices");
    screen.switchLeft =
        kit::IconButton(corner, "ShowSlots", "chevron_left", kit::Look::Plain, "Back");
}

}  // namespace quib
