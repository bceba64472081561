/*
 * Small builders shared by the shop's screens, which turn kit widgets into the structs those
 * screens store. The card and row helpers agree on the theme's gap and row height, so a screen can
 * ask for RowsHeight(n) and then cut n rows.
 */
#include "content/screens/garage/garage_pieces.h"

namespace quib {

constexpr float kCardWidth = 320;
constexpr float kTitleHeight = 40;

Slot AddWorkCard(Node& holder, std::string title, std::string icon, float height) {
    const Theme& theme = GetTheme();
    // The title row, its gap and the padding on both sides are added on top, so exactly `height`
    // remains for the caller.
    const Vector2 size{kCardWidth, kTitleHeight + theme.gap + height + 2 * theme.padding};
    Slot card = kit::Card(kit::Dock(holder, "Dock", kit::kTopLeft, size), "Card");
    kit::Title(card.Row(kTitleHeight), std::move(title), std::move(icon));
    return card;
}

// There is one gap fewer than rows: three rows take three heights and two gaps. Expects at least
// one row.
float RowsHeight(int rows) {
    return rows * GetTheme().rowHeight + (rows - 1) * GetTheme().gap;
}

OptionArrows AddOptionArrows(const Slot& slot, std::string name, std::string caption) {
    const kit::StepperParts parts = kit::Stepper(slot, std::move(name), std::move(caption));
    return {parts.previous, parts.next, parts.value};
}

SwitchParts AddSwitch(const Slot& slot, std::string name, std::string icon, std::string caption) {
    const Theme& theme = GetTheme();
    const kit::ListRowParts row =
        kit::ListRow(slot, std::move(name), std::move(icon), std::move(caption));
    // Both marks share this spot, and both are created here; the owner of the switch has to show
    // the one that fits the state.
    const Slot mark = Slot(row.value).Aligned({30, 30}, kit::kRightSide);
    return {row.button, kit::Icon(mark, "On", "check_circle", theme.good).GetNode(),
            kit::Icon(mark, "Off", "highlight_off", theme.mutedText).GetNode()};
}

}  // namespace quib
