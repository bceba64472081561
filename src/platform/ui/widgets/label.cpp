/*
 * Lays a label's text out lazily and draws it. Draw takes its glyphs from Layout, which sets the
 * text again only when the text, style or box differs from the cached ones, and paints the shadow
 * first so that the text covers it.
 */
#include "platform/ui/widgets/label.h"

#include "platform/ui/drawing/canvas.h"

namespace quib {
namespace {

constexpr float kShadowDrop = 0.06f;  ///< Ems.

}  // namespace

const TextLayout& UILabel::Layout() const {
    const Rect box = LocalRect();
    if (text != cache.text || style != cache.style || box != cache.box) {
        cache = {text, style, box, LayOutText(text, style, box)};
    }
    return cache.layout;
}

void UILabel::Draw(Canvas& canvas) const {
    const TextLayout& layout = Layout();
    const auto drawText = [&](Vector2 shift, Color ink) {
        if (ink.a <= 0) return;
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            canvas.DrawGlyph(style.typeface, glyph.index, glyph.pen + shift, layout.fontSize, ink);
        }
    };
    // A font size of 50 drops the shadow by 3; below about 17 the floor of 1 takes over.
    drawText({0, -std::max(1.0f, kShadowDrop * layout.fontSize)},
             shadow.WithAlpha(shadow.a * color.a));
    drawText({0, 0}, color);
}

}  // namespace quib
