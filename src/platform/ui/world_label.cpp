/*
 * Shows text in the world as a flat quad with a texture. Awake builds the quad, still clear, and
 * LateUpdate paints a new picture whenever the text differs from the one shown. Until there is a
 * text, no texture is made and the sign stays invisible.
 */
#include "platform/world_label.h"

#include "platform/render/renderer.h"
#include "platform/ui/text/font.h"
#include "platform/ui/text/text_layout.h"

namespace quib {
namespace {

constexpr int kPictureHeight = 96;  ///< Pixels.
constexpr float kEmShare = 0.9f;    ///< Of the box's height; the rest is for descenders.

std::shared_ptr<Mesh> MakeSign(Vector2 size) {
    MeshData sign{.indices = {0, 1, 2, 0, 2, 3}};
    // The corners run from bottom left to top left, top right and bottom right, centred on the
    // node.
    for (const Vector2 uv : {Vector2(0, 0), {0, 1}, {1, 1}, {1, 0}}) {
        sign.vertices.push_back({Vector3((uv - 0.5f) * size, 0), -kForward, uv});
    }
    return std::make_shared<Mesh>(std::move(sign));
}

Image Letter(std::string_view text, Typeface typeface, float aspect) {
    Image image(CeilToInt(kPictureHeight * aspect), kPictureHeight, kWhite.WithAlpha(0));
    // A sign of 1 by 0.25 gets a picture of 384 by 96, with one column at each side kept out of
    // the layout box.
    const Rect box{1, 0, image.width - 2.0f, kPictureHeight};
    const TextLayout layout = LayOutText(text, {typeface, kPictureHeight * kEmShare}, box);
    for (const auto& [glyph, pen] : layout.glyphs) {
        // A pen at 10.4 is split: the glyph is rasterized with a shift of 0.4 and painted at
        // column 10.
        const GlyphBitmap bitmap =
            Font::Of(typeface).Rasterize(glyph, layout.fontSize, glm::fract(pen.x));
        bitmap.PaintInto(image,
                         glm::ivec2(pen) + glm::ivec2(bitmap.left, bitmap.top - bitmap.height));
    }
    return image;
}

}  // namespace

void WorldLabel::Awake() {
    renderer = MeshRenderer::Add(GetNode(), MakeSign(size),
                                 Material::Make(shader, {{"_Color", kClear}}, Blend::Alpha));
    renderer->castsShadows = false;
}

void WorldLabel::OnEnable() {
    renderer->SetEnabled(true);
}

void WorldLabel::OnDisable() {
    if (renderer) renderer->SetEnabled(false);
}

void WorldLabel::LateUpdate() {
    // Colour and typeface are read below too, so a change to them alone waits for the next new
    // text.
    if (text == shownText) return;
    shownText = text;
    Material& material = renderer->GetMaterial();
    material.Set("_Color", color);
    material.Set("_MainTex", std::make_shared<Texture>(Letter(text, typeface, size.x / size.y),
                                                       Texture::Kind::Surface));
}

}  // namespace quib
