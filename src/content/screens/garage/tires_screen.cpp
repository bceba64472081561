/*
 * Builds the tires tab as five steppers, whose arrows and labels are stored in the TireSizeGUI on
 * the holder.
 */
#include "content/screens/garage/garage_pieces.h"
#include "content/screens/garage/garage_screens.h"
#include "garage/screens/tire_size_gui.h"

namespace quib {

void BuildTiresScreen(MainScene&, Node& holder) {
    // The count must equal the number of card.Row() calls below, or the steppers will not fill the
    // card exactly.
    Slot card = AddWorkCard(holder, "Tires", "album", RowsHeight(5));
    auto& screen = holder.AddComponent<TireSizeGUI>();
    screen.tireType = AddOptionArrows(card.Row(), "Tread", "Tread");
    screen.tireWidth = AddOptionArrows(card.Row(), "TireWidth", "Tire width");
    screen.tireHeight = AddOptionArrows(card.Row(), "TireHeight", "Tire height");
    screen.wheelType = AddOptionArrows(card.Row(), "RimStyle", "Rim style");
    screen.wheelSize = AddOptionArrows(card.Row(), "RimSize", "Rim size");
}

}  // namespace quib
