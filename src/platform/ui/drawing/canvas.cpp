/*
 * Turns each box or glyph into a four-cornered polygon in screen pixels, cuts it to the clip
 * rectangle and appends it to the overlay as triangles. DrawBox and DrawGlyph place it by the
 * current placement, so Place has to come first. The polygon member is the shared workspace: both
 * refill it, Trim replaces it with what is left, and EmitPolygon reads it.
 */
#include "platform/ui/drawing/canvas.h"

#include "platform/screen.h"

namespace quib {
namespace {

// The corners go round the square, because Trim treats neighbours in the list as edges and
// EmitPolygon builds a fan from them.
constexpr std::array<Vector2, 4> kCorners = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

// Fields not blended here, such as halfSize and outline, are taken from a; they are equal in all
// corners of one box.
Overlay::Corner Blend(Overlay::Corner a, const Overlay::Corner& b, float t) {
    a.position = Lerp(a.position, b.position, t);
    a.uv = Lerp(a.uv, b.uv, t);
    a.color = Pack(Lerp(Unpack(a.color), Unpack(b.color), t));
    a.local = Lerp(a.local, b.local, t);
    return a;
}

}  // namespace

void Canvas::DrawBox(const Box& box, std::span<const Cut> cuts) {
    const Vector2 scale(Length(placement.xAxis), Length(placement.yAxis));
    Vector2 middle = ToScreen(box.rect.Center());
    Vector2 halfSize = box.rect.Size() * scale / 2.0f;
    // A half size above zero also means a scale above zero, which the divisions below rely on.
    const bool isVisible = halfSize.x > 0 && halfSize.y > 0 && box.top.a + box.bottom.a > 0;
    if (!isVisible) return;
    if (IsUpright()) {
        // Edges on whole pixels are crisp.
        halfSize = glm::max(glm::round(halfSize * 2.0f), 1.0f) / 2.0f;
        // The size is rounded first, then the lower edge. A middle of 10.3 with half size 2.6 gets
        // size 5, its edge moves from 7.8 to 8, and the box covers 8 to 13.
        middle = glm::round(middle - halfSize) + halfSize;
    }

    const float unit = std::min(scale.x, scale.y);
    Corner vertex{.halfSize = halfSize};
    // A radius beyond half the shorter side would make the corners overlap.
    vertex.outline.x = std::min({box.cornerRadius * unit, halfSize.x, halfSize.y});
    if (box.lineWidth > 0) vertex.outline.y = std::max(box.lineWidth * unit, 1.0f);
    vertex.outline.z = std::max(box.softness * unit, 1.0f);

    polygon.clear();
    for (const Vector2 corner : kCorners) {
        // The polygon reaches half the blur beyond the box, so that the outer part of the soft
        // edge has pixels to fall on. With half size 50 and blur 2, local runs to 51 and share to
        // 1.01, which keeps a texture aligned with the box itself.
        vertex.local = (corner * 2.0f - 1.0f) * (halfSize + vertex.outline.z / 2);
        const Vector2 units = vertex.local / scale;
        const Vector2 share = vertex.local / halfSize / 2.0f + 0.5f;
        vertex.position = middle + placement.xAxis * units.x + placement.yAxis * units.y;
        vertex.uv = box.texture ? box.uv.Min() + share * box.uv.Size() : atlas.SolidUv();
        vertex.color = Faded(corner.y > 0 ? box.top : box.bottom);
        polygon.push_back(vertex);
    }
    // Cuts are in units but local is in pixels, so the normal is divided instead of the points. At
    // scale 2, normal (1, 0) with distance 10 keeps local.x up to 20.
    for (const Cut& cut : cuts) Trim(&Corner::local, {cut.normal / scale, cut.distance});
    EmitPolygon(box.texture ? *box.texture : atlas.GetTexture());
}

void Canvas::DrawGlyph(Typeface typeface, uint32_t glyph, Vector2 pen, float fontSize,
                       Color color) {
    const float pixelsPerEm = fontSize * Length(placement.yAxis);
    Vector2 origin = ToScreen(pen);
    const Vector2 nearest = glm::clamp(origin, placement.clip.Min(), placement.clip.Max());
    // A cheap early exit: at 20 pixels per em, a pen more than 40 pixels outside the clip is
    // skipped. Nearer glyphs are cut exactly in EmitPolygon.
    if (pixelsPerEm < 1 || Distance(origin, nearest) > 2 * pixelsPerEm) return;

    const float atlasSize = GlyphAtlas::NearestSize(pixelsPerEm);
    // Entry areas are in pixels at the atlas size, so the axes also scale them to the size wanted.
    glm::mat2 axes = glm::mat2(placement.xAxis, placement.yAxis) * (fontSize / atlasSize);
    int shift = 0;
    const bool isTrueToSize = std::abs(atlasSize - pixelsPerEm) < 0.5f &&
                              std::abs(placement.xAxis.x - placement.yAxis.y) < 1e-3f;
    // The remainder in the shift matters when fract rounds up to 1, as it can for a tiny negative
    // x.
    if (IsUpright() && isTrueToSize) {
        // Pixel for pixel; the atlas has the glyph at the fraction of a pixel that is left over.
        shift = FloorToInt(glm::fract(origin.x) * GlyphAtlas::kShifts) % GlyphAtlas::kShifts;
        // X is floored because the shift carries its fraction; Y has no shift and goes to the
        // nearest pixel.
        origin = {std::floor(origin.x), Round(origin.y)};
        axes = glm::mat2(1);
    }

    const GlyphAtlas::Entry entry = atlas.Find(typeface, glyph, atlasSize, shift);
    polygon.clear();
    for (const Vector2 corner : kCorners) {
        polygon.push_back({origin + axes * (entry.area.Min() + corner * entry.area.Size()),
                           entry.uv.Min() + corner * entry.uv.Size(), Faded(color)});
    }
    EmitPolygon(atlas.GetTexture());
}

Vector2 Canvas::ToScreen(Vector2 point) const {
    return placement.origin + placement.xAxis * point.x + placement.yAxis * point.y;
}

bool Canvas::IsUpright() const {
    return placement.xAxis.y == 0 && placement.xAxis.x > 0 && placement.yAxis.y > 0;
}

uint32_t Canvas::Faded(Color color) const {
    return Pack(color.WithAlpha(color.a * placement.alpha));
}

void Canvas::Trim(Vector2 Corner::* point, const Cut& cut) {
    const auto excess = [&](const Corner& vertex) {
        return Dot(cut.normal, vertex.*point) - cut.distance;
    };
    if (std::ranges::none_of(polygon, [&](const Corner& v) { return excess(v) > 0; })) return;

    trimmed.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        if (excess(from) <= 0) trimmed.push_back(from);
        if ((excess(from) <= 0) != (excess(to) <= 0)) {
            // The two excesses lie on different sides of zero, so the divisor is never zero. From
            // -2 to 6 the crossing is at -2 / -8 = 0.25 of the edge.
            trimmed.push_back(Blend(from, to, excess(from) / (excess(from) - excess(to))));
        }
    }
    polygon.swap(trimmed);
}

void Canvas::EmitPolygon(Texture& texture) {
    const Rect& clip = placement.clip;
    // Each side is a half plane to keep: the first says -x <= -clip.x, which is x >= clip.x.
    for (const Cut& edge : {Cut{{-1, 0}, -clip.x}, Cut{{0, -1}, -clip.y}, Cut{{1, 0}, clip.Max().x},
                            Cut{{0, 1}, clip.Max().y}}) {
        Trim(&Corner::position, edge);
    }
    if (polygon.size() < 3) return;

    overlay.Use(texture, {0, 0, Screen::Size().x, Screen::Size().y});
    const auto first = static_cast<uint32_t>(overlay.corners.size());
    overlay.corners.insert(overlay.corners.end(), polygon.begin(), polygon.end());
    // Cutting a convex polygon leaves it convex, so a fan covers it: five corners give (0, 1, 2),
    // (0, 2, 3) and (0, 3, 4), counted from first.
    for (uint32_t i = 2; i < polygon.size(); ++i) {
        overlay.indices.insert(overlay.indices.end(), {first, first + i - 1, first + i});
    }
}

}  // namespace quib
