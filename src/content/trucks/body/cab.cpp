/*
 * Builds what stands above a truck's belt line, as a painted frame and separate glass. Cab::Build
 * picks one of three builders by the design's kind and then adds the roof. They take their
 * measurements from CabLevel::At, so that walls, posts, end windows and roof meet along shared
 * edges. Side parts are modelled for the right half and mirrored, while the end windows are made
 * at full width and join after that. In a closed cab the windscreen, wipers, headlining and roof
 * shell also pass through Cab::OnScreen, which bows them alike.
 */
#include "content/trucks/body/cab.h"

namespace quib {
namespace {

constexpr float kWallThickness = 0.035f;
constexpr float kFrontPostRadius = 0.05f;
constexpr float kBackPostRadius = 0.11f;
constexpr float kScreenBow = 0.07f;
constexpr float kCageRadius = 0.032f;

constexpr Coating kLining = Indoors(Coat(0x55545a, 0.1f));
constexpr Coating kHeadlining = Indoors(Coat(0xb9b4a8, 0));
constexpr Color kOuterTint = Color::Hex(0x12242e, 0.5f);
constexpr Color kInnerTint = Color::Hex(0x5f7f8c, 0.02f);

/// A flat wall of the cab. It turns (along, y) into a point, `depth` behind its outside.
struct Panel {
    // `along` is X for the end windows and Z for the side wall. Any slope of the wall is worked
    // out in here; `outward` stays level, so depth is measured horizontally and not square to a
    // raked pane.
    std::function<Vector3(Vector2)> place;
    Vector3 outward;

    Path At(const Outline& outline, float depth = 0) const {
        Path path;
        for (const Vector2 point : outline) path.push_back(place(point) - outward * depth);
        return path;
    }
};

/// The metal left around a window.
struct Margins {
    float first = 0;  ///< At the end where `along` is least.
    float last = 0;
    float below = 0.06f;
    float above = 0.045f;
};

/// `cell` is a quadrangle with a level bottom and top, and runs like a Rectangle.
Outline Opening(const Outline& cell, const Margins& margins) {
    const float height = cell[3].y - cell[0].y;
    // The margins become shares of the height, so that the corners slide along the slanting sides
    // of the cell. With a height of 0.5, 0.06 below gives 0.12 and 0.045 above gives 0.91. The
    // height must exceed both margins together, or the opening turns upside down.
    const float low = margins.below / height, high = 1 - margins.above / height;
    const Vector2 first(margins.first, 0), last(margins.last, 0);
    return Rounded(
        Outline{Lerp(cell[0], cell[3], low) + first, Lerp(cell[1], cell[2], low) - last,
                Lerp(cell[1], cell[2], high) - last, Lerp(cell[0], cell[3], high) + first},
        0.07f);
}

// Builds one glazed cell from the outside in: the metal face, the dark reveal that steps in to the
// pane, then the lining at the full wall thickness. Frame and glass stay apart so that callers can
// collect and bend them separately.
Cab Window(const Panel& panel, const Outline& cell, const Margins& margins,
           const Coating& inside = kLining) {
    // The border goes through Rounded with a radius of 0, as the opening does with its own radius,
    // because Sheet has to join the two outlines point by point.
    const Outline opening = Opening(cell, margins), pane = Inset(opening, 0.016f),
                  border = Rounded(cell, 0);
    Cab window;
    window.frame += Sheet({panel.At(border), panel.At(opening)}, Ends::Joined)
                        .Face(panel.outward)
                        .Paint(kBodyPaint);
    window.frame +=
        Sheet({panel.At(opening), panel.At(pane, 0.008f), panel.At(pane, kWallThickness)},
              Ends::Joined)
            .Face(panel.outward)
            .Paint(kGap);
    window.frame +=
        Sheet({panel.At(border, kWallThickness), panel.At(pane, kWallThickness)}, Ends::Joined)
            .Face(-panel.outward)
            .Paint(inside);
    // The pane is two polygons 0.002 apart, each facing one way, so that the view out gets a
    // lighter tint than the view in.
    window.glass += Polygon(panel.At(pane, 0.012f)).Face(-panel.outward).Paint(kInnerTint);
    window.glass += Polygon(panel.At(pane, 0.01f)).Face(panel.outward).Paint(kOuterTint);
    return window;
}

/// A van's side, with a pressing where the window would be.
Shape BlindWindow(const Panel& panel, const Outline& cell, const Margins& margins) {
    // The same Opening as in a glazed cell, so that the pressing lines up with real windows beside
    // it. It is only 0.012 deep, well short of the lining at kWallThickness.
    const Outline opening = Opening(cell, margins), pressing = Inset(opening, 0.014f);
    Shape blind = Sheet({panel.At(Rounded(cell, 0)), panel.At(opening), panel.At(pressing, 0.012f)},
                        Ends::Joined)
                      .Face(panel.outward)
                      .Crease(20);
    blind += Polygon(panel.At(pressing, 0.012f)).Face(panel.outward);
    return blind.Paint(kBodyPaint) +=
           Polygon(panel.At(cell, kWallThickness)).Face(-panel.outward).Paint(kLining);
}

/// The windscreen or the back window, between posts of the given radius.
Cab EndWindow(const Hull& hull, bool isFront, float postRadius, const Coating& inside = kLining) {
    const CabLevel low = CabLevel::At(hull, 0), high = CabLevel::At(hull, 1);
    // A pointer to member lets the same code read either the front or the back of both levels.
    const auto end = isFront ? &CabLevel::front : &CabLevel::back;
    const Panel panel{
        [&](Vector2 at) {
            return Vector3(at, std::lerp(low.*end, high.*end, (at.y - low.y) / (high.y - low.y)));
        },
        isFront ? kForward : -kForward};
    const float bottom = low.half - postRadius, top = high.half - postRadius;
    const Outline cell{{-bottom, low.y}, {bottom, low.y}, {top, high.y}, {-top, high.y}};
    return Window(
        panel, cell,
        isFront ? Margins{0.012f, 0.012f, 0.085f, 0.04f} : Margins{0.08f, 0.08f, 0.09f, 0.07f},
        inside);
}

// Splits the side into cells between neighbouring pillars, from back to front. Two pillars in the
// design make three cells, because the corner posts close the row at both ends.
Cab RightWall(const Hull& hull) {
    const CabDesign& design = hull.design.cab;
    const CabLevel low = CabLevel::At(hull, 0), high = CabLevel::At(hull, 1);
    const Panel panel{[&](Vector2 at) {
                          return Lift(at, Axis::X,
                                      Lerp(low.half, high.half, InverseLerp(low.y, high.y, at.y)));
                      },
                      kRight};

    struct Pillar {
        float foot, head, width;
    };
    // The end pillars have their own foot and head, since they follow the rake of the cab. Those
    // from the design stand upright, with one position for both, and must be listed from back to
    // front between the two ends.
    std::vector<Pillar> pillars{{low.back + kBackPostRadius, high.back + kBackPostRadius, 0.08f}};
    for (const Vector2 pillar : design.pillars) pillars.push_back({pillar.x, pillar.x, pillar.y});
    pillars.push_back({low.front - kFrontPostRadius, high.front - kFrontPostRadius, 0.06f});

    Cab wall;
    for (size_t i = 1; i < pillars.size(); ++i) {
        const Pillar &behind = pillars[i - 1], &ahead = pillars[i];
        const Outline cell{
            {behind.foot, low.y}, {ahead.foot, low.y}, {ahead.head, high.y}, {behind.head, high.y}};
        // Neighbouring cells share a pillar and take half of its width each, so a width of 0.08
        // leaves 0.04 of metal on either side of the line.
        const Margins margins{behind.width / 2, ahead.width / 2};
        // Cells count from 1 at the back, so blindWindows = 1 closes only the rearmost. The std
        // comparison keeps a negative count from turning into a huge unsigned one.
        if (std::cmp_less_equal(i, design.blindWindows)) {
            wall.frame += BlindWindow(panel, cell, margins);
        } else {
            const Cab window = Window(panel, cell, margins);
            wall.frame += window.frame;
            wall.glass += window.glass;
        }
    }
    return wall;
}

/// The rounded corner between the right wall and one end.
Shape Post(const Hull& hull, bool isFront) {
    const float radius = isFront ? kFrontPostRadius : kBackPostRadius, sense = isFront ? 1 : -1;
    // `depth` shrinks the arc about the same center. The front lining gets a radius of 0.05 -
    // 0.035 = 0.015, so kWallThickness has to stay below both post radii.
    const auto skin = [&](float depth) {
        std::vector<Path> arcs;
        for (const CabLevel& level : {CabLevel::At(hull, 0), CabLevel::At(hull, 1)}) {
            const Vector3 center(level.half - radius, level.y,
                                 (isFront ? level.front : level.back) - sense * radius);
            Path& arc = arcs.emplace_back();
            for (const float angle : {0.0f, 6.0f, 25.0f, 45.0f, 65.0f, 84.0f, 90.0f})
                arc.push_back(center + AngleAxis(-sense * angle, kUp) * kRight * (radius - depth));
        }
        return Sheet(arcs);
    };
    return skin(0).Face(kRight).Paint(kBodyPaint) +=
           skin(kWallThickness).Face(-kRight).Paint(kLining);
}

Shape Wipers(const Hull& hull) {
    const CabLevel pivot = CabLevel::At(hull, 0.12f), tip = CabLevel::At(hull, 0.24f);
    return std::move(Beam({-0.6f * pivot.half, pivot.y, pivot.front + 0.02f},
                          {-0.02f, tip.y, tip.front + 0.012f}, {0.012f, 0.014f})
                         .Repeat(2, {0.7f * pivot.half, 0, 0})
                         .Paint(kPlastic));
}

Cab ClosedCab(const Hull& hull) {
    Cab cab = RightWall(hull);
    (cab.frame += Post(hull, true)) += Post(hull, false);
    // Only the right wall and its two posts are in the cab so far. The end windows already span
    // both sides and would be doubled if they were added before this.
    cab.frame.Mirror();
    cab.glass.Mirror();
    Cab screen = EndWindow(hull, true, kFrontPostRadius);
    const Cab back = EndWindow(hull, false, kBackPostRadius);
    const CabLevel top = CabLevel::At(hull, 1);
    screen.frame += Wipers(hull);
    // The headlining joins the screen's frame so that OnScreen bends its front edge along with the
    // glass. It hangs 0.016 below the edge of the roof and faces down.
    screen.frame +=
        Polygon(Lift(Rounded(Rectangle({-top.half, top.back}, {top.half, top.front}), 0.1f),
                     Axis::Y, top.y - 0.016f))
            .Face(-kUp)
            .Paint(kHeadlining);
    (cab.frame += back.frame) += Cab::OnScreen(hull, screen.frame);
    (cab.glass += back.glass) += Cab::OnScreen(hull, screen.glass);
    return cab;
}

/// A hoop behind the seats, braced down to the tail.
Shape RollBar(const Hull& hull, float z) {
    const CabLevel low = CabLevel::At(hull, 0), high = CabLevel::At(hull, 1);
    const float foot = low.half - 0.08f, head = high.half - 0.06f, tail = hull.design.Tail() + 0.2f;
    Shape bar = Tube({{head - 0.05f, high.y - 0.01f, z},
                      {head - 0.05f, high.y - 0.06f, Lerp(z, tail, 0.6f)},
                      {hull.HalfWidth(tail) - 0.14f, hull.Belt(tail) - 0.05f, tail}},
                     kCageRadius, 0.18f)
                    .Mirror();
    bar += Tube({{foot, hull.design.floor, z},
                 {foot, low.y, z},
                 {head, high.y, z},
                 {-head, high.y, z},
                 {-foot, low.y, z},
                 {-foot, hull.design.floor, z}},
                kCageRadius * 1.15f, 0.14f);
    return bar;
}

Cab OpenCab(const Hull& hull) {
    const CabLevel low = CabLevel::At(hull, 0), high = CabLevel::At(hull, 1);
    // Half the wall thickness puts the tube around the windscreen in the middle of the frame's
    // depth.
    const float hoop = hull.design.cab.seat - 0.28f, behindGlass = kWallThickness / 2;
    // The inner side of this frame gets body paint in place of the cab lining.
    Cab cab = EndWindow(hull, true, kFrontPostRadius, kBodyPaint);
    cab.frame += Wipers(hull);
    const auto corner = [&](const CabLevel& level, float side) {
        return Vector3(side * (level.half - kFrontPostRadius), level.y, level.front - behindGlass);
    };
    cab.frame +=
        Tube({corner(low, 1), corner(high, 1), corner(high, -1), corner(low, -1)}, 0.03f, 0.03f)
            .Paint(kBodyPaint);

    // One bar for each side, from the top corner of the windscreen back to the hoop. RollBar is
    // whole already and is added after the mirroring.
    Shape bars = Tube({corner(high, 1) - Vector3(0.06f, 0.02f, 0.02f),
                       {high.half - 0.11f, high.y - 0.01f, hoop}},
                      kCageRadius)
                     .Mirror();
    cab.frame += (bars += RollBar(hull, hoop)).Paint(kTubePaint);
    return cab;
}

// Draws the right half of the tubes, mirrors them and adds the complete RollBar. Its glass stays
// empty.
Cab Cage(const Hull& hull) {
    const BodyDesign& design = hull.design;
    const CabLevel low = CabLevel::At(hull, 0), high = CabLevel::At(hull, 1);
    const float head = high.half - 0.06f, hoop = low.back + 0.05f, nose = design.Nose() - 0.25f;
    const Vector3 cowl(hull.HalfWidth(low.front) - 0.07f, low.y + 0.02f, low.front),
        brow(head, high.y, high.front), crown(head - 0.03f, high.y, hoop);
    // The side tubes have a radius of 0.027, so an offset of 0.035 leaves 0.008 between them and
    // the widest point of the plan.
    const float rail = design.sill + 0.1f, flank = hull.HalfWidth() + 0.035f;
    const Vector3 shoulder(low.half - 0.06f, low.y + 0.1f, hoop);

    Shape tubes =
        Tube({{hull.HalfWidth(nose) - 0.06f, hull.Belt(nose) - 0.08f, nose},
              {hull.HalfWidth(nose - 0.2f) - 0.05f, hull.Belt(nose - 0.2f) + 0.03f, nose - 0.2f},
              cowl,
              brow,
              crown},
             kCageRadius, 0.15f);
    // Starts on the middle line, so that its mirror image completes a crossbar behind the brow.
    tubes += Tube({{0, high.y, high.front - 0.06f}, brow - kForward * 0.06f}, kCageRadius);
    // This one runs from the right top across to the left foot, and mirroring turns it into a
    // cross.
    tubes += Tube({crown, {-low.half + 0.08f, low.y, hoop}}, 0.024f);
    tubes += Tube({cowl,
                   {flank, low.y - 0.14f, low.front - 0.1f},
                   {flank, rail, low.front - 0.22f},
                   {flank, rail, hoop + 0.2f},
                   {flank, low.y - 0.1f, hoop + 0.06f},
                   shoulder},
                  0.027f, 0.1f);
    tubes += Tube({{flank, low.y - 0.16f, hoop + 0.08f}, {flank, low.y - 0.2f, low.front - 0.12f}},
                  0.024f);
    return {(tubes.Mirror() += RollBar(hull, hoop)).Paint(kTubePaint), {}};
}

Shape ClosedRoof(const Hull& hull) {
    const CabLevel top = CabLevel::At(hull, 1);
    // (inset, rise): a gutter, and then the dome.
    const Outline profile{{-0.012f, -0.012f},     {-0.012f, 0.006f}, {0.004f, 0.01f},
                          {0.018f, 0.04f},        {0.05f, 0.064f},   {0.12f, 0.082f},
                          {0.28f, Cab::kRoofRise}};
    std::vector<Path> rings;
    // Rings run from the eaves inwards and upwards. The first two lie 0.012 outside the walls; the
    // last is 0.28 inside them and 1.6 * 0.28 = 0.448 behind the front edge, so a roof has to be
    // longer than 0.728 and its half width more than 0.28.
    for (const Vector2 step : profile) {
        const Outline edge = Rectangle({step.x - top.half, top.back + step.x},
                                       {top.half - step.x, top.front - 1.6f * step.x});
        rings.push_back(Lift(Rounded(edge, 0.1f + step.x / 2, 4), Axis::Y, top.y + step.y));
    }
    const float rib = top.y + Cab::kRoofRise;
    // Two ribs to a side, the second 0.13 further out and 0.002 lower. They start 0.02 below the
    // crown, so they stay rooted in the curved roof.
    Shape ribs = Block({0.27f, rib - 0.02f, top.back + 0.26f},
                       {0.32f, rib + 0.012f, top.front - 0.38f}, 0.012f)
                     .Repeat(2, {0.13f, -0.002f, 0});
    return Cab::OnScreen(hull, Loft(rings)) += ribs.Mirror();
}

Shape CageRoof(const Hull& hull) {
    const CabLevel top = CabLevel::At(hull, 1);
    const float half = top.half - 0.05f;
    Shape sheet = Extrude(
        Rounded(Rectangle({-half, hull.design.cab.back - 0.05f}, {half, top.front + 0.04f}), 0.08f),
        Axis::Y, 0, 0.022f, 0.006f);
    // The slices supply points between the edges; without them there would be nothing to lift,
    // since the arch is zero at both sides. The middle lies 0.065 above the roof edge, halfway out
    // 0.055 and the sides 0.025.
    return std::move(sheet.Slice(Axis::X, 0.15f).Deform([&](Vector3 p) {
        return p + kUp * (top.y + 0.025f + 0.04f * (1 - Square(p.x / half)));
    }));
}

}  // namespace

CabLevel CabLevel::At(const Hull& hull, float share) {
    const CabDesign& cab = hull.design.cab;
    // One height serves front and back, which keeps the bottom of the window cells level as
    // Opening requires. The lower belt end, less 0.02, sinks the walls slightly into the hull.
    const float foot = std::min(hull.Belt(cab.front), hull.Belt(cab.back)) - 0.02f;
    const float half = hull.Side((cab.front + cab.back) / 2, foot).x - 0.75f * hull.design.shoulder;
    // Positive lean and rakes draw the walls inwards with height: a lean of 0.1 narrows the half
    // width by 0.05 at a share of 0.5.
    return {std::lerp(foot, cab.roof, share), half - share * cab.lean,
            cab.front - share * cab.frontRake, cab.back + share * cab.backRake};
}

Cab Cab::Build(const Hull& hull) {
    const CabDesign::Kind kind = hull.design.cab.kind;
    Cab cab = kind == CabDesign::Kind::Closed ? ClosedCab(hull)
              : kind == CabDesign::Kind::Open ? OpenCab(hull)
                                              : Cage(hull);
    // Roof returns its shape without paint, so the color is chosen here. For an open cab this adds
    // an empty shape.
    cab.frame += Roof(hull).Paint(hull.design.cab.hasContrastRoof ? kMetalPaint : kBodyPaint);
    return cab;
}

Shape Cab::Roof(const Hull& hull) {
    const CabDesign::Kind kind = hull.design.cab.kind;
    return kind == CabDesign::Kind::Closed ? ClosedRoof(hull)
           : kind == CabDesign::Kind::Cage ? CageRoof(hull)
                                           : Shape();
}

// Points move forward only. The slices come first, because a flat pane has no points in its middle
// that could move.
Shape Cab::OnScreen(const Hull& hull, Shape flat) {
    if (hull.design.cab.kind != CabDesign::Kind::Closed) return flat;
    const CabLevel low = CabLevel::At(hull, 0), high = CabLevel::At(hull, 1);
    return std::move(flat.Slice(Axis::X, 0.2f).Deform([&](Vector3 p) {
        const float share = InverseLerp(low.y, high.y, p.y),
                    screen = Lerp(low.front, high.front, share);
        // This is 0 in the middle and 1 where the front post begins, so the bent screen still
        // meets the posts. Halfway out the bow is 0.07 * 0.75 = 0.0525; the max keeps points
        // beyond the posts from moving back.
        const float across = p.x / (Lerp(low.half, high.half, share) - kFrontPostRadius);
        // The bow fades with distance behind the flat screen, from full at 0.2 to none at 0.7, so
        // that the rear of the roof and headlining keeps its shape.
        return p + kForward * (kScreenBow * std::max(1 - Square(across), 0.0f) *
                               InverseLerp(screen - 0.7f, screen - 0.2f, p.z));
    }));
}

}  // namespace quib
