/// Turns boxes and glyphs into the triangles of an overlay.
///
/// Boxes are shaded from their distance to a rounded outline, so they need no pictures and are
/// sharp at any size. They share the glyph atlas with text, and clipping cuts the triangles
/// themselves: only a widget with a texture of its own costs a further draw call.
#pragma once

#include <span>
#include <vector>

#include "platform/render/overlay.h"
#include "platform/ui/drawing/glyph_atlas.h"

namespace quib {

class Canvas {
public:
    /// Keeps the points p of a box, measured from its middle, with Dot(normal, p) <= distance.
    struct Cut {
        Vector2 normal;
        float distance = 0;
    };
    /// Lengths are in the units of the current placement.
    struct Box {
        Rect rect;
        Color top;
        Color bottom;
        float cornerRadius = 0;
        float lineWidth = 0;         ///< Of the outline; 0 fills the box.
        float softness = 0;          ///< Width of the blur of the edge.
        Texture* texture = nullptr;  ///< Must outlive the frame.
        Rect uv{0, 0, 1, 1};
    };
    /// How what is drawn next gets to the screen.
    struct Placement {
        Vector2 origin;       ///< Screen pixels.
        Vector2 xAxis{1, 0};  ///< Pixels per unit.
        Vector2 yAxis{0, 1};
        float alpha = 1;
        Rect clip;  ///< Screen pixels.
    };

    Canvas(Overlay& overlay, GlyphAtlas& atlas) : overlay(overlay), atlas(atlas) {}

    void Place(const Placement& newPlacement) { placement = newPlacement; }
    void DrawBox(const Box& box, std::span<const Cut> cuts = {});
    void DrawGlyph(Typeface typeface, uint32_t glyph, Vector2 pen, float fontSize, Color color);

private:
    using Corner = Overlay::Corner;

    Vector2 ToScreen(Vector2 point) const;
    bool IsUpright() const;
    uint32_t Faded(Color color) const;
    void Trim(Vector2 Corner::* point, const Cut& cut);
    void EmitPolygon(Texture& texture);

    Overlay& overlay;
    GlyphAtlas& atlas;
    Placement placement;
    std::vector<Corner> polygon;  ///< The one being cut; a member to keep its memory.
    std::vector<Corner> trimmed;
};

}  // namespace quib
