/// The widgets that show shapes, icons and pictures.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/rect.h"

namespace quib {

class Texture;

/// A box whose corners keep their radius at any size, or an icon. Lengths are design units.
class UISprite final : public UIWidget {
public:
    /// The corner radius of a disc or a pill.
    static constexpr float kRound = 1e4f;

    enum class Fill { Right, Up, Clockwise };

    std::string icon;  ///< A Material icon's name; when set, it is shown in place of the box.
    float cornerRadius = 0;
    float lineWidth = 0;      ///< Draws only an outline this wide; 0 fills the box.
    float softness = 0;       ///< Blurs the edge over this width, for a glow.
    Color gradient = kWhite;  ///< Multiplies the colour at the bottom edge.
    Color edge = kClear;      ///< A hairline just inside the outline.
    float shadow = 0;         ///< How far a soft shadow spreads around and below.

    Fill fill = Fill::Right;
    float fillAmount = 1;  ///< The share of the box that shows, 0..1.
    float fillStart = 0;   ///< Where a clockwise fill starts, degrees clockwise from the top.

    void Draw(Canvas& canvas) const override;

private:
    void DrawIcon(Canvas& canvas) const;
    void DrawShadow(Canvas& canvas) const;
};

/// A picture, tinted by the widget's colour. It shows nothing while it has none.
class UITexture final : public UIWidget {
public:
    std::shared_ptr<Texture> texture;
    Rect uv{0, 0, 1, 1};     ///< The part of the picture that shows, from its bottom left.
    float cornerRadius = 0;  ///< Design units.

    void Draw(Canvas& canvas) const override;
};

}  // namespace quib
