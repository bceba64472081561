/// What the shop's screens share.
#pragma once

#include <string>

#include "content/ui/kit.h"
#include "garage/screens/option_arrows.h"

namespace quib {

inline constexpr char kMoneyIcon[] = "monetization_on";

/// A titled card at the left edge, clear of the truck. Returns `height` of room under the title.
Slot AddWorkCard(Node& holder, std::string title, std::string icon, float height);
/// The height of this many rows with the gaps between them.
float RowsHeight(int rows);
OptionArrows AddOptionArrows(const Slot& slot, std::string name, std::string caption);

struct SwitchParts {
    UIButton& button;
    Node& on;
    Node& off;
};
/// A row that is tapped to fit or remove something, with a mark for each of its states.
SwitchParts AddSwitch(const Slot& slot, std::string name, std::string icon, std::string caption);

}  // namespace quib
