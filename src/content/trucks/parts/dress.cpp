/*
 * Draws what goes on the bodywork: liveries laid on the sides, bonnet and roof as decals, and
 * fittings on the bonnet. Liveries are drawn on one side in (z, y) and mirrored at the end. Bonnet
 * fittings are mostly modelled on flat ground and then bent onto the body by OnBonnet. Later
 * layers need their own Paint after the earlier ones, since Paint colours everything the shape
 * holds by then.
 */
#include "content/trucks/body/cab.h"
#include "content/trucks/body/fittings.h"
#include "content/trucks/parts/part_styles.h"

namespace quib {
namespace {

// Far enough out that a stripe bounded by it is cut by the body's length, not by its own ends.
constexpr float kFar = 5;
constexpr Coating kIvory = Coat(0xf4efe0, 1);
constexpr Coating kSatinBlack = Coat(0x232427, 0.55f);

// One side only and unpainted; the caller paints and mirrors it.
Shape Band(const Hull& hull, float bottom, float top) {
    const BodyDesign& design = hull.design;
    return hull.SideDecal(
        Rectangle({design.Tail() + 0.02f, bottom}, {design.Nose() - design.corner, top}));
}

/// The middle of the side between the arches, below the handles.
Vector2 DoorCenter(const Hull& hull) {
    return {0, (hull.design.sill + hull.Belt(0)) / 2 - 0.01f};
}

PartModel TwoTone(const Hull& hull) {
    const float top = hull.design.arch.height + 0.02f, bottom = hull.design.sill + 0.17f;
    Shape paint = Band(hull, bottom, top).Paint(kIvory);
    // The chrome lines lie just outside the ivory band, above its top and below its bottom, so the
    // two never overlap.
    paint += (Band(hull, top, top + 0.014f) += Band(hull, bottom - 0.014f, bottom)).Paint(kChrome);
    return {paint.Mirror()};
}

/// Three stripes that run along the doors and kick up over the rear wheel.
PartModel Sunset(const Hull& hull) {
    const BodyDesign& design = hull.design;
    constexpr float kWidth = 0.055f, kSlant = 0.9f;
    // The three stripes together are 0.181 tall, 2 * 0.063 + 0.055, so with `high` at 0.235 below
    // the belt the topmost ends 0.054 under it at the rear axle.
    const float low = DoorCenter(hull).y - 0.12f, high = hull.Belt(-design.axle) - 0.235f,
                rise = kSlant * (high - low);
    Shape stripes;
    float step = 0;
    for (const uint32_t color : {0x7a2416, 0xf2711c, 0xffc933}) {
        // Each knee moves forward by half of what its stripe moves up. `width` has the same ratio,
        // 0.0275 to 0.055, so the corners line up and the gaps stay even.
        const float knee = -design.axle + design.arch.foot + 0.38f + step / 2;
        const Outline line{{design.axle, low + step},
                           {knee, low + step},
                           {knee - rise, high + step},
                           {design.Tail() + design.corner, high + step}};
        const Vector2 width(kWidth / 2, kWidth);
        // One four-cornered decal for each stretch of the line. Neighbours share the edge from
        // line[i] to line[i] + width, so no gap opens at the bends.
        for (size_t i = 1; i < line.size(); ++i)
            stripes += hull.SideDecal({line[i - 1], line[i], line[i] + width, line[i - 1] + width})
                           .Paint(Coat(color, 1));
        step += kWidth + 0.008f;
    }
    return {stripes.Mirror()};
}

PartModel Racing(const Hull& hull) {
    // Given as (x, z). It starts at 0.035, so its mirror image leaves a gap of 0.07 down the
    // middle.
    const Outline stripe = Rectangle({0.035f, -kFar}, {0.23f, kFar});
    const Vector2 door = DoorCenter(hull);
    // A low door gets a smaller disc, which keeps 0.05 clear of the sill.
    const float radius = std::min(0.21f, door.y - hull.design.sill - 0.05f);
    Shape livery = hull.BonnetDecal(stripe) += Cab::Roof(hull)
                                                   .Clip(kUp * (hull.design.cab.roof + 0.012f), kUp)
                                                   .ClipTo(stripe, Axis::Y)
                                                   .Inflate(Hull::kDecalLift);
    (livery += hull.SideDecal(Circle(door, radius, 24), 0.005f)).Paint(kIvory);
    // A bolt of lightning, in two halves.
    for (const float sense : {-radius, radius}) {
        // Changing the sign of the radius turns the triangle half way round the door's centre, so
        // the two halves meet as a bolt. The furthest tip is about 0.85 of the radius out, inside
        // the disc.
        livery += hull.SideDecal({door + sense * Vector2(0.3f, 0.8f),
                                  door + sense * Vector2(-0.42f, -0.13f),
                                  door + sense * Vector2(0.05f, -0.13f)},
                                 0.007f)
                      .Paint(kSatinBlack);
    }
    return {livery.Mirror()};
}

/// Claw marks across the rear half.
PartModel Claws(const Hull& hull) {
    const float top = hull.Belt(0) + 0.05f, bottom = hull.design.sill;
    Shape claws;
    for (int i = 0; i < 7; ++i) {
        // Marks start 0.33 apart and grow wider to the rear, from 0.07 to 0.274 at the top. The
        // closest pair, the last two, still leaves 0.09 between them.
        const float z = 0.55f - 0.33f * i, width = 0.07f + 0.034f * i;
        claws += hull.SideDecal(
            {{z, bottom}, {z - 0.6f, top}, {z - 0.6f - width, top}, {z - 0.5f * width, bottom}});
    }
    return {claws.Mirror().Paint(kSatinBlack)};
}

/// Lays something drawn on flat ground, around the origin, on the middle of the bonnet.
PartModel OnBonnet(const Hull& hull, Shape flat) {
    const float middle = (hull.design.cab.front + hull.design.Nose()) / 2;
    // Bonnets shorter than 1.15 squeeze the drawing lengthwise: at 0.92 a point at z = 0.25 lands
    // at 0.2. Longer ones do not stretch it, and width and height stay as drawn.
    const float squeeze = std::min(1.0f, (hull.design.Nose() - hull.design.cab.front) / 1.15f);
    // x and z pick a point on the bonnet and y is added straight up from there, so anything drawn
    // at y = 0 touches the surface.
    return {flat.Deform(
        [&](Vector3 p) { return hull.Deck(p.x, middle + 0.03f + p.z * squeeze) + kUp * p.y; })};
}

PartModel Scoop(const Hull& hull) {
    // The feet reach down to y = -0.02, which sinks them into the bonnet and hides the seam.
    const auto ring = [](float z, float half, float height) {
        return Lift(Rounded(Outline{{-half - 0.03f, -0.02f},
                                    {-half, height},
                                    {half, height},
                                    {half + 0.03f, -0.02f}},
                            0.035f, 3, Ends::Open),
                    Axis::Z, z);
    };
    Shape scoop = Loft({ring(-0.36f, 0.15f, 0.002f), ring(-0.1f, 0.2f, 0.055f),
                        ring(0.15f, 0.22f, 0.085f), ring(0.28f, 0.22f, 0.09f)})
                      .Paint(kBodyPaint);
    return OnBonnet(
        hull, scoop +=
              Plaque({0.012f, 0.012f}, {0.2f, 0.072f}, 0.02f, 0.27f, 0.284f).Mirror().Paint(kGap));
}

PartModel Louvres(const Hull& hull) {
    const BodyDesign& design = hull.design;
    // Keeps the panel clear of the rounded shoulder at each z, so it narrows along with the
    // bonnet.
    const auto edge = [&](float z) { return hull.HalfWidth(z) - design.shoulder - 0.17f; };
    const float back = design.cab.front + 0.22f, front = design.Nose() - 0.18f;
    // Turned before it is moved, so each slat tilts about its own middle.
    PartModel part = OnBonnet(hull, Box({0.2f, 0.008f, 0.05f})
                                        .Turn({25, 0, 0})
                                        .Move({0.14f, 0.012f, -0.2f})
                                        .Repeat(6, {0, 0, 0.075f})
                                        .Mirror()
                                        .Paint(kSteel));
    // The panel is already in the body's coordinates, so it is added after OnBonnet has bent the
    // slats.
    part.shape += hull.BonnetDecal({{-edge(back), back},
                                    {edge(back), back},
                                    {edge(front), front},
                                    {-edge(front), front}},
                                   0.005f)
                      .Paint(kSatinBlack);
    return part;
}

PartModel Blower(const Hull& hull) {
    Shape blower = Box({0.46f, 0.03f, 0.56f}, 0.01f).Paint(kGap);
    blower += Box({0.3f, 0.13f, 0.4f}, 0.035f).Move({0, 0.06f, 0}).Paint(kSteel);
    blower += Box({0.32f, 0.1f, 0.016f})
                  .Move({0, 0.055f, -0.14f})
                  .Repeat(6, {0, 0, 0.056f})
                  .Paint(kChrome);
    blower += Cylinder({0, 0.05f, 0.2f}, {0, 0.05f, 0.26f}, 0.06f, 12).Paint(kPlastic);
    // The rings rest at 0.125, the top of the steel box: its middle at 0.06 plus half of 0.13.
    const auto ring = [](float z, float half, float height) {
        return Lift(Rounded(Rectangle({-half, 0.125f}, {half, 0.125f + height}), 0.05f), Axis::Z,
                    z);
    };
    blower += Loft({ring(-0.18f, 0.1f, 0.05f), ring(0, 0.14f, 0.1f), ring(0.24f, 0.17f, 0.115f)})
                  .Paint(kChrome);
    // The three discs sit at x = -0.104, 0 and 0.104 and stick out 0.006 past the front ring at z
    // = 0.24.
    return OnBonnet(
        hull, blower += Cylinder({-0.104f, 0.182f, 0.23f}, {-0.104f, 0.182f, 0.246f}, 0.045f, 12)
                            .Repeat(3, {0.104f, 0, 0})
                            .Paint(kSafetyRed));
}

PartModel Tools(const Hull& hull) {
    Shape tools = Cylinder({-0.4f, 0.035f, 0.12f}, {0.2f, 0.035f, 0.12f}, 0.017f, 6)
                      .Paint(Coat(0xb98a4e, 0.3f));
    tools +=
        Extrude({{0.16f, 0.03f}, {0.34f, 0.04f}, {0.43f, 0.12f}, {0.34f, 0.2f}, {0.16f, 0.21f}},
                Axis::Y, 0.03f, 0.042f)
            .Paint(kSteel);
    tools += Box({0.86f, 0.045f, 0.03f}, 0.005f).Move({0, 0.045f, -0.14f}).Paint(kSafetyRed);
    tools += Box({0.14f, 0.07f, 0.09f}, 0.012f).Move({-0.3f, 0.045f, -0.14f}).Paint(kSteel);
    // Four clamps: the mirrored pair at z = -0.14 holds the red bar, and its copy 0.26 further on,
    // at 0.12, holds the wooden handle.
    tools += Box({0.04f, 0.07f, 0.06f}, 0.008f)
                 .Move({0.12f, 0.025f, -0.14f})
                 .Mirror()
                 .Repeat(2, {0, 0, 0.26f})
                 .Paint(kPlastic);
    return OnBonnet(hull, tools);
}

constexpr PartStyle kLiveries[] = {
    {"two-tone", 800, TwoTone},
    {"sunset", 1000, Sunset},
    {"racing", 1500, Racing},
    {"claws", 1800, Claws},
};

constexpr PartStyle kBonnets[] = {
    {"tools", 500, Tools},
    {"louvres", 900, Louvres},
    {"scoop", 1300, Scoop},
    {"blower", 5000, Blower},
};

}  // namespace

std::span<const PartStyle> LiveryStyles() {
    return kLiveries;
}

std::span<const PartStyle> BonnetStyles() {
    return kBonnets;
}

}  // namespace quib
