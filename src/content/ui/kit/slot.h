#pragma once

#include <string>
#include <vector>

#include "content/ui/kit/theme.h"
#include "platform/ui/rect.h"

namespace quib {

/// A free area under a node, in design units. It exists only while a screen is being built.
class Slot {
public:
    Slot(Node& parent, Rect area) : parent(&parent), area(area) {}
    /// An area around the node's origin.
    Slot(Node& parent, Vector2 size);
    /// The area of a rectangle, under its node.
    Slot(const UIRect& rect) : Slot(rect.GetNode(), rect.LocalRect()) {}

    /// The node under which pieces in this slot go.
    Node& GetNode() const { return *parent; }
    Vector2 Size() const { return area.Size(); }
    Vector2 Center() const { return area.Center(); }

    /// Each takes a strip off this slot, and a gap after it.
    Slot Row(float height = GetTheme().rowHeight, float gap = GetTheme().gap);
    Slot BottomRow(float height = GetTheme().rowHeight, float gap = GetTheme().gap);
    Slot Left(float width, float gap = GetTheme().gap);
    Slot Right(float width, float gap = GetTheme().gap);

    /// Equal parts with gaps between them. Cells run in rows from the top left.
    std::vector<Slot> Columns(int count) const { return Cells(count, 1); }
    std::vector<Slot> Cells(int columns, int rows, float gap = GetTheme().gap) const;
    /// Without a border all round; a negative one grows the area.
    Slot Inset(float x, float y) const;
    Slot Inset(float border) const { return Inset(border, border); }
    /// An area of this size within this one; `side` is -1..1 as for an anchor.
    Slot Aligned(Vector2 size, Vector2 side = {}) const;
    Slot Moved(Vector2 distance) const;

    /// A new node in the middle of the area, with a rectangle of type T that fills it.
    template <class T>
    T& Add(std::string name) const {
        T& rect = parent->AddChild(std::move(name), {Center(), 0}).template AddComponent<T>();
        rect.size = Size();
        return rect;
    }
    /// The same area under a node of its own, to be shown, hidden, faded or moved as one.
    Slot Group(std::string name) const { return Add<UIRect>(std::move(name)); }

private:
    Node* parent;
    Rect area;
};

}  // namespace quib
