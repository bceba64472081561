/*
 * Draws boxes, icons and pictures through the canvas. A sprite with an icon draws that and ignores
 * its fill; otherwise the shadow goes first, then the box, cut to its filled share, and last the
 * hairline edge. Shadow and edge follow the whole box, however little of it is filled.
 */
#include "platform/ui/widgets/sprite.h"

#include "platform/ui/drawing/canvas.h"
#include "platform/ui/text/font.h"

namespace quib {
namespace {

constexpr float kHairline = 1;
constexpr float kShadowOpacity = 0.35f;

/// The side of a line through the middle that lies before `angle`, going clockwise from the top.
Canvas::Cut Before(float angle) {
    // An angle of 0 gives the normal (1, 0) and keeps the left half, which a clockwise hand
    // crosses before it reaches the top.
    return {{std::cos(angle * kDegToRad), -std::sin(angle * kDegToRad)}};
}

void DrawSector(Canvas& canvas, const Canvas::Box& box, float start, float sweep) {
    // Two cuts can only keep half a turn or less.
    constexpr float kHalfTurn = 180;
    // A sweep of 270 from 0 is drawn as 180 to 270 and then 0 to 180.
    if (sweep > kHalfTurn) DrawSector(canvas, box, start + kHalfTurn, sweep - kHalfTurn);
    const float end = start + std::min(sweep, kHalfTurn);
    canvas.DrawBox(box, std::array{Before(start + kHalfTurn), Before(end)});
}

}  // namespace

void UISprite::Draw(Canvas& canvas) const {
    if (!icon.empty()) return DrawIcon(canvas);
    if (fillAmount <= 0) return;
    if (shadow > 0) DrawShadow(canvas);

    const Canvas::Box box{LocalRect(), color, color * gradient, cornerRadius, lineWidth, softness};
    if (fillAmount >= 1) {
        canvas.DrawBox(box);
    } else if (fill == Fill::Clockwise) {
        DrawSector(canvas, box, fillStart, fillAmount * 360);
    } else {
        const Vector2 direction = fill == Fill::Right ? Vector2(1, 0) : Vector2(0, 1);
        // At a width of 200, a fill of 0.25 puts the cut at -50 from the middle, which leaves the
        // left quarter.
        canvas.DrawBox(
            box, std::array{Canvas::Cut{direction, Dot(direction, size) * (fillAmount - 0.5f)}});
    }
    canvas.DrawBox({LocalRect(), edge, edge, cornerRadius, kHairline});
}

void UISprite::DrawIcon(Canvas& canvas) const {
    const float em = std::min(size.x, size.y);
    // The icon is a centred square on the shorter side; in a box of 80 by 40 it is 40 wide.
    const Vector2 pen = LocalRect().Center() - em / 2;
    const uint32_t glyph = Font::IconGlyph(icon);
    if (shadow > 0) {
        const Color shade = kBlack.WithAlpha(kShadowOpacity * color.a);
        canvas.DrawGlyph(Typeface::Icons, glyph, pen - Vector2(0, shadow), em, shade);
    }
    canvas.DrawGlyph(Typeface::Icons, glyph, pen, em, color);
}

void UISprite::DrawShadow(Canvas& canvas) const {
    Rect below = LocalRect();
    // A shadow of 12 drops by 4, rounds its corners by 6 more and blurs over 24.
    below.y -= shadow / 3;
    const Color shade = kBlack.WithAlpha(kShadowOpacity * color.a);
    canvas.DrawBox({below, shade, shade, cornerRadius + shadow / 2, 0, 2 * shadow});
}

void UITexture::Draw(Canvas& canvas) const {
    if (!texture) return;
    canvas.DrawBox({LocalRect(), color, color, cornerRadius, 0, 0, texture.get(), uv});
}

}  // namespace quib
