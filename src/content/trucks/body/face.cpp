/*
 * Draws the front of a truck flat around z = 0 and bends it onto the nose as the last step. Face
 * sets up a band for the right half; Headlamps takes its outer end and shortens it, and Grille
 * fills what is left on both sides of the middle. That order matters, because both work on the
 * same Rect. Lamps and lower trim are mirrored, while the backing plate, rim, grille and badge
 * span the full width and come later.
 */
#include "content/trucks/body/fittings.h"
#include "content/trucks/body/trim.h"

namespace quib {
namespace {

// The face is drawn flat at z = 0, and its right half only until it is mirrored.

/// Lamps that end at the right end of `band`, which is then shortened to what they leave free.
Shape Headlamps(FaceDesign::Lamps style, Rect& band) {
    // Read before `take` changes the band, because the lamps are placed from its original right
    // end.
    const float right = band.Max().x, middle = band.Center().y;
    // Adds a gap of 0.03 between lamps and grille. Only the width shrinks; the height and middle
    // of the band stay valid for the grille and the badge.
    const auto take = [&](float width) { band.width -= width + 0.03f; };
    switch (style) {
        case FaceDesign::Lamps::Round: {
            const float radius = std::min(band.height / 2, 0.125f);
            take(2 * radius);
            return RoundLamp({right - radius, middle, 0.018f}, radius);
        }
        case FaceDesign::Lamps::TwinRound: {
            // A radius of 0.085 takes 4 * 0.085 + 0.01 = 0.35 for the pair, plus the gap. The copy
            // sits 2 radii and 0.01 further in, so the lamps do not touch.
            const float radius = std::min(band.height / 2, 0.085f);
            take(4 * radius + 0.01f);
            return std::move(RoundLamp({right - radius, middle, 0.018f}, radius)
                                 .Repeat(2, {-2 * radius - 0.01f, 0, 0}));
        }
        case FaceDesign::Lamps::Square: {
            // A band 0.38 high gives two stacked lamps of 0.19. At least one is kept, which also
            // avoids dividing by zero below.
            const int count = std::max(RoundToInt(band.height / 0.2f), 1);
            const Vector2 size(0.25f, band.height / count), min(right - size.x, band.y);
            take(size.x);
            Shape lamp = Bezel(min, min + size, 0.035f, 0.018f, 0, 0.034f).Paint(kChrome);
            lamp += Plaque(min + 0.014f, min + size - 0.014f, 0.02f, 0, 0.02f)
                        .Paint(Coat(0xb8b4a6, 1, CoatKind::Lamp));
            lamp += Plaque(min + 0.04f, min + size - 0.04f, 0.03f, 0, 0.028f).Paint(kClearLens);
            return std::move(lamp.Repeat(count, {0, size.y, 0}));
        }
        case FaceDesign::Lamps::Strip: break;
    }
    // Strip lamps take half of the band. The width has to be stored before `take` changes the
    // value it comes from.
    const float width = 0.5f * band.width, top = band.Max().y;
    take(width);
    return std::move(Extrude({{right - width + 0.03f, band.y + 0.01f},
                              {right, middle - 0.02f},
                              {right, top},
                              {right - width, middle + 0.01f}},
                             Axis::Z, 0, 0.026f, 0.005f)
                         .Paint(kClearLens));
}

/// `count` bars across or up an area that is as wide to the left of the middle as to the right.
Shape Bars(const Rect& area, int count, bool areUpright, float thickness, float depth) {
    const Vector2 size(2 * area.width, area.height);
    // Dividing by count + 1 leaves equal spaces at the ends too. Four upright bars over a width of
    // 1 are 0.2 apart and stand at -0.3, -0.1, 0.1 and 0.3.
    const Vector2 step = (areUpright ? Vector2(size.x, 0) : Vector2(0, size.y)) / (count + 1.0f);
    const Vector3 bar =
        areUpright ? Vector3(thickness, size.y, 2 * depth) : Vector3(size.x, thickness, 2 * depth);
    const Vector2 first = Vector2(0, area.Center().y) - step * ((count - 1) / 2.0f);
    return std::move(
        Box(bar, thickness > 0.015f ? thickness / 4 : 0).Move({first, 0}).Repeat(count, {step, 0}));
}

Shape Grille(FaceDesign::Grille style, const Rect& area) {
    const auto across = [&](float pitch) {
        // One less than the number of spaces: a height of 0.25 at a pitch of 0.05 gives 4 bars
        // with 5 spaces. A low band still gets one bar.
        return std::max(RoundToInt(area.height / pitch) - 1, 1);
    };
    const auto along = [&](float pitch) { return RoundToInt(2 * area.width / pitch); };
    const Vector2 min(-area.width, area.y);
    switch (style) {
        case FaceDesign::Grille::Bars:
            return Bars(area, across(0.05f), false, 0.018f, 0.026f).Paint(kMetalPaint) +=
                   Bars(area, 4, true, 0.012f, 0.018f).Paint(kPlastic);
        case FaceDesign::Grille::Mesh: {
            // The two directions differ by 0.001 in depth, so their front faces do not coincide
            // where they cross.
            Shape mesh = Bars(area, across(0.04f), false, 0.009f, 0.02f) +=
                Bars(area, along(0.055f), true, 0.009f, 0.019f);
            return mesh.Paint(kSteel) +=
                   Bezel(min, area.Max(), 0.05f, 0.02f, 0, 0.032f).Paint(kMetalPaint);
        }
        case FaceDesign::Grille::Chrome: {
            Shape bright = Bars(area, 3, false, 0.04f, 0.045f) +=
                Bezel(min - Vector2(0.01f, 0.03f), area.Max() + Vector2(0.01f, 0.03f), 0.08f,
                      0.055f, 0, 0.065f);
            return bright.Paint(kChrome) +=
                   Bars(area, along(0.07f), true, 0.012f, 0.02f).Paint(kPlastic);
        }
        case FaceDesign::Grille::Teeth: break;
    }
    return std::move(Bars(area, along(0.045f), true, 0.016f, 0.028f).Paint(kChrome));
}

}  // namespace

Shape Face(const Hull& hull) {
    const BodyDesign& design = hull.design;
    const FaceDesign& face = design.face;
    constexpr float kBorder = 0.026f;
    // Keeps the face away from the rounded corners of the hull.
    const float half = hull.HalfWidth(design.Nose()) - 0.8f * design.corner;
    const Vector2 min(-half, face.bottom), max(half, face.top);
    const float round = face.lamps == FaceDesign::Lamps::Round ? 0.12f : 0.05f;

    // The border of 0.026 is wider than the rim of 0.018, which leaves 0.008 between the rim and
    // the band.
    Rect band{0, face.bottom + kBorder, half - kBorder, face.top - face.bottom - 2 * kBorder};
    Shape front = Headlamps(face.lamps, band);
    const float lowerTop = face.bottom - 0.025f;
    // The lower lamps and slot are left out when the space down to the chin is 0.1 or less.
    if (lowerTop - design.chin > 0.1f) {
        front += Plaque({half - 0.24f, lowerTop - 0.055f}, {half - 0.03f, lowerTop}, 0.015f, -0.02f,
                        0.014f)
                     .Paint(kAmberLens);
        front += Plaque({0.03f, lowerTop - 0.045f}, {half - 0.32f, lowerTop - 0.01f}, 0.015f,
                        -0.02f, 0.005f)
                     .Paint(kGap);
    }
    // Everything up to here exists on the right only. What follows is symmetrical by itself.
    front.Mirror();
    front += Plaque(min + 0.005f, max - 0.005f, round, -0.04f, 0.008f).Paint(kGap);
    front += Bezel(min, max, round, 0.018f, -0.04f, 0.024f)
                 .Paint(face.grille == FaceDesign::Grille::Bars ? kChrome : kPlastic);
    front += Grille(face.grille, band);

    // The badge is as deep as its radius, so it has to grow with the grille: 0.06 clears the
    // chrome bars at 0.045, and 0.04 clears the other styles.
    const float badge = face.grille == FaceDesign::Grille::Chrome ? 0.06f : 0.04f;
    front += Extrude(Circle({}, badge, 4), Axis::Z, 0, badge, 0.006f)
                 .Scale({1.5f, 1, 1})
                 .Move({0, band.Center().y, 0})
                 .Paint(kChrome);
    // The move comes first, because the bend depends on how close a point is to the nose.
    return hull.OnNose(front.Move({0, 0, design.Nose()}));
}

}  // namespace quib
