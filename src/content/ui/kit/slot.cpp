/*
 * Cuts rectangles into smaller ones, with y pointing up and x, y as the lower left corner. Row,
 * BottomRow, Left and Right shrink the slot they are called on, so the order of calls decides the
 * layout; the other methods leave it as it was.
 */
#include "content/ui/kit/slot.h"

namespace quib {

Slot::Slot(Node& parent, Vector2 size)
    : Slot(parent, Rect{-size.x / 2, -size.y / 2, size.x, size.y}) {}

Slot Slot::Row(float height, float gap) {
    const Slot strip = Aligned({area.width, height}, {0, 1});
    // Only the height changes: the lower edge stays and the top comes down.
    area.height -= height + gap;
    return strip;
}

Slot Slot::BottomRow(float height, float gap) {
    const Slot strip = Aligned({area.width, height}, {0, -1});
    area.y += height + gap;
    area.height -= height + gap;
    return strip;
}

Slot Slot::Left(float width, float gap) {
    const Slot strip = Aligned({width, area.height}, {-1, 0});
    area.x += width + gap;
    area.width -= width + gap;
    return strip;
}

Slot Slot::Right(float width, float gap) {
    const Slot strip = Aligned({width, area.height}, {1, 0});
    area.width -= width + gap;
    return strip;
}

std::vector<Slot> Slot::Cells(int columns, int rows, float gap) const {
    // A pitch is a cell with its gap. For 3 columns in 320 units with gaps of 10 it is 330 / 3 =
    // 110, so cells are 100 wide.
    const Vector2 pitch = (Size() + gap) / Vector2(columns, rows);
    const Slot first = Aligned(pitch - gap, {-1, 1});
    std::vector<Slot> cells;
    cells.reserve(columns * rows);
    for (int i = 0; i < columns * rows; ++i) {
        cells.push_back(first.Moved(pitch * Vector2(i % columns, -(i / columns))));
    }
    return cells;
}

Slot Slot::Inset(float x, float y) const {
    return Aligned(Size() - 2.0f * Vector2(x, y));
}

Slot Slot::Aligned(Vector2 size, Vector2 side) const {
    // Shares out the spare room: 40 units within 100 start at 0, 30 or 60 for a side of -1, 0 or
    // 1.
    const Vector2 corner = area.Min() + (Size() - size) * (side + 1.0f) / 2.0f;
    return {*parent, Rect{corner.x, corner.y, size.x, size.y}};
}

Slot Slot::Moved(Vector2 distance) const {
    return {*parent, Rect{area.x + distance.x, area.y + distance.y, area.width, area.height}};
}

}  // namespace quib
