/*
 * Builds the parts that ride on the bed and the roof and lists them in one table. Each builder
 * takes its measures from the Hull, often through Bed, CabLevel or Rack, so that a part fits the
 * body it is given, and returns a PartModel. Some build on another's result: ChaseRack starts from
 * SportBar, Expedition and RoofTent use RoofRack. Shapes are changed in place by chained calls, so
 * order matters: Paint and Mirror reach only what was added before them.
 */
#include "content/trucks/body/cab.h"
#include "content/trucks/body/fittings.h"
#include "content/trucks/parts/part_styles.h"

namespace quib {
namespace {

constexpr Coating kCanvas = Coat(0xb9a274, 0.05f);
constexpr Coating kOlive = Coat(0x59663c, 0.45f);
constexpr Coating kOrange = Coat(0xf07a1a, 0.5f);

/// The rails on top of the bed's walls.
struct Bed {
    float front;
    float back;
    float half;
    float y;

    // Members are initialised in the order they are declared, and half and y both read front, so
    // front has to stay ahead of them.
    explicit Bed(const Hull& hull)
        : front(hull.design.cab.back - 0.12f),
          back(hull.design.Tail() + 0.1f),
          half(hull.Side(front, hull.Belt(front)).x - 0.08f),
          y(hull.Belt(front) - 0.01f) {}
};

/// Standing on the origin.
Shape Crate(Vector3 size, const Coating& coating) {
    Shape crate = Box(size, 0.02f).Paint(coating);
    crate +=
        Box(size * Vector3(1.03f, 0.1f, 1.03f), 0.008f).Move(kUp * (0.22f * size.y)).Paint(coating);
    // The straps are 0.01 taller than the box, so they show 0.005 above the lid and as much below
    // the base.
    crate += Box({0.035f, size.y + 0.01f, size.z * 1.05f}, 0.008f)
                 .Move({size.x / 4, 0, 0})
                 .Mirror()
                 .Paint(kPlastic);
    // Everything so far is drawn around the box's middle; raising it by half the height puts the
    // base at y = 0. Move hands back a reference, so std::move saves a copy.
    return std::move(crate.Move(kUp * (size.y / 2)));
}

Shape RoofLights(const Hull& hull) {
    const CabLevel roof = CabLevel::At(hull, 1);
    const Vector3 center(0, roof.y + 0.145f, roof.front - 0.04f);
    const float half = roof.half - 0.1f;
    // The bar is centred and already spans both sides; only the leg, which runs from its end down
    // to the roof, needs mirroring.
    return LightBar(center, 2 * half) +=
           Beam({half, center.y + 0.02f, center.z}, {half + 0.04f, roof.y, center.z - 0.1f},
                {0.012f, 0.06f})
               .Mirror()
               .Paint(kPlastic);
}

/// A hoop as high as the roof that stands on the bed at `z`.
Shape Hoop(const Hull& hull, float z, float radius) {
    const Bed bed(hull);
    const CabLevel roof = CabLevel::At(hull, 1);
    const float x = roof.half - 0.07f, y = roof.y + 0.07f;
    return Tube({{-bed.half, bed.y, z}, {-x, y, z}, {x, y, z}, {bed.half, bed.y, z}}, radius, 0.16f,
                10);
}

PartModel SportBar(const Hull& hull) {
    const Bed bed(hull);
    const CabLevel roof = CabLevel::At(hull, 1);
    const Vector3 head(roof.half - 0.12f, roof.y + 0.03f, bed.front);
    // The stay is mirrored before the hoop joins it, because the hoop already reaches from wall to
    // wall.
    Shape bar = Tube({head, head - kForward * 0.2f, {bed.half, bed.y, bed.front - 0.85f}}, 0.036f,
                     0.14f, 10)
                    .Mirror();
    (bar += Hoop(hull, bed.front, 0.042f)).Paint(kTubePaint);
    // Repeat counts the original, so the lamps stand at x = 0.14 and 0.42, and Mirror adds -0.14
    // and -0.42: four lamps, 0.28 apart. They come after Paint to keep their own colours.
    return {bar += SpotLamp({0.14f, roof.y + 0.1f, bed.front + 0.02f}, 0.088f)
                       .Repeat(2, {0.28f, 0, 0})
                       .Mirror()};
}

PartModel ChaseRack(const Hull& hull) {
    const Bed bed(hull);
    PartModel part = SportBar(hull);
    const Vector3 center(0, bed.y + 0.1f, bed.back + 0.62f),
        facing = Normalize(Vector3(0, 1, -0.6f));
    part.shape += Tube({{0.25f, hull.design.floor, center.z + 0.4f},
                        center + Vector3(0.2f, 0.02f, 0.36f),
                        {0.25f, hull.design.floor, center.z - 0.45f}},
                       0.024f, 0.06f)
                      .Mirror()
                      .Paint(kTubePaint);
    // The cans stand at x = -0.34, 0 and 0.34, on the lid of the crate below: their 0.25 above the
    // floor is that crate's height, so change both together.
    part.shape += FuelCan(kSafetyRed)
                      .Move({-0.34f, hull.design.floor + 0.25f, bed.front - 0.08f})
                      .Repeat(3, {0.34f, 0, 0});
    part.shape += Crate({1, 0.25f, 0.3f}, kSteel).Move({0, hull.design.floor, bed.front - 0.08f});
    // The wheel itself is not drawn here; the model only says where its centre goes and which way
    // it faces, here up and leaning to the rear.
    part.spare = {center, facing};
    return part;
}

PartModel Stacks(const Hull& hull) {
    const Bed bed(hull);
    const float x = bed.half - 0.2f, z = bed.front - 0.04f, top = hull.design.cab.roof + 0.3f;
    const Vector3 bend(x, top, z), outlet = bend + Vector3(0.03f, 0.15f, -0.15f);
    Shape stack = Tube({{x, hull.design.floor, z}, bend, outlet}, 0.065f, 0.14f, 12).Paint(kChrome);
    // A thin dark disc makes the pipe look hollow. It follows the direction from bend to outlet,
    // so it lies flat on the slanted mouth.
    stack += Cylinder(outlet, outlet + Normalize(outlet - bend) * 0.002f, 0.055f, 12).Paint(kGap);
    // The sleeve is wider than the pipe, 0.088 against 0.065, and ends level with the cab's roof,
    // since top is the roof plus 0.3.
    stack += Cylinder({x, bed.y, z}, {x, top - 0.3f, z}, 0.088f, 12, 0.01f).Paint(kMetalPaint);
    // Mirror runs before the crate is added, as the crate spans the whole bed. The second outlet
    // is the first with x negated, to match the mirrored pipe.
    return {stack.Mirror() +=
            Crate({2 * bed.half, 0.2f, 0.42f}, kSteel).Move({0, bed.y - 0.08f, z - 0.36f}),
            {outlet, outlet * Vector3(-1, 1, 1)}};
}

/// Canvas over hoops, between two ends.
Shape Tilt(const Hull& hull, float front, float back, float wallBottom) {
    const CabLevel low = CabLevel::At(hull, 0), high = CabLevel::At(hull, 1);
    // One cross-section of the canvas at `z`, open at the bottom. A positive swell pushes it
    // outwards and a negative one draws it in; the feet follow the cab's own slope, interpolated
    // at wallBottom.
    const auto bow = [&](float z, float swell) {
        const float top = high.y + 0.06f + swell,
                    foot = Lerp(low.half, high.half, InverseLerp(low.y, high.y, wallBottom)) +
                           0.02f + swell;
        return Lift(Rounded(Outline{{-foot, wallBottom},
                                    {-high.half - swell, top},
                                    {0, top + 0.04f},
                                    {high.half + swell, top},
                                    {foot, wallBottom}},
                            0.14f, 3, Ends::Open),
                    Axis::Z, z);
    };
    constexpr int kBays = 3;
    // The first and last rings are drawn in by 0.03 so that the canvas curls over at both ends.
    std::vector<Path> rings{bow(front, -0.03f)};
    // Four steps make one bay. The sine is zero at i = 0, 4, 8 and 12, where a hoop holds the
    // canvas up, and largest at 2, 6 and 10, where it sags by 0.018.
    for (int i = 0; i <= 4 * kBays; ++i)
        rings.push_back(bow(std::lerp(front - 0.03f, back + 0.03f, i / (4.0f * kBays)),
                            -0.018f * std::abs(std::sin(kPi * i / 4))));
    rings.push_back(bow(back, -0.03f));
    Shape tilt = Loft(rings).Paint(kCanvas);
    for (int i = 1; i < kBays; ++i) {
        // With three bays this gives the places of rings 4 and 8, where the canvas does not sag,
        // so a strap swollen by 0.004 lies just over it. The 1.0f keeps i / kBays from being an
        // integer division, which would give 0.
        const float z = std::lerp(front - 0.03f, back + 0.03f, 1.0f * i / kBays);
        tilt += Sheet({bow(z - 0.018f, 0.004f), bow(z + 0.018f, 0.004f)})
                    .Face(kUp)
                    .Paint(Coat(0x6b4c2e, 0.2f));
    }
    return tilt;
}

PartModel Canopy(const Hull& hull) {
    const Bed bed(hull);
    const float back = hull.design.Tail() + 0.05f, top = hull.design.cab.roof - 0.08f;
    Shape canopy = Tilt(hull, hull.design.cab.back - 0.03f, back, bed.y - 0.01f);
    return {canopy +=
            Plaque({-0.48f, bed.y + 0.14f}, {0.48f, top}, 0.07f, back + 0.01f, back - 0.006f)
                .Paint(Coat(0x27323a, 0.9f))};
}

PartModel SunTop(const Hull& hull) {
    const CabLevel roof = CabLevel::At(hull, 1);
    return {Tilt(hull, roof.front + 0.02f, hull.design.cab.seat - 0.42f, roof.y - 0.03f)};
}

/// The top of a rack over the roof.
struct Rack {
    // The only member callers set; the defaults below are worked out from it, so it has to come
    // first.
    CabLevel roof;
    float half = roof.half - 0.06f;
    float front = roof.front - 0.14f;
    float back = roof.back + 0.06f;
    float y = roof.y + Cab::kRoofRise + 0.045f;

    Shape Build() const {
        // A rack 2 long gets 10 slats and 3 gaps between posts. At least one gap is kept because
        // pitch divides by it.
        const int slats = RoundToInt((front - back) / 0.2f), posts = std::max(slats / 3, 1);
        const auto rail = [&](float height, float start) {
            // Half a loop, from the middle of the front round to the middle of the back; the
            // Mirror below closes it.
            return Tube({{0, height, start},
                         {half, height, start},
                         {half, height, back},
                         {0, height, back}},
                        0.018f, 0.1f, 6);
        };
        Shape rack = rail(y, front) += rail(y + 0.12f, front - 0.1f);
        const float pitch = (front - back - 0.36f) / posts;
        // One more post than gaps: the first stands at back + 0.14 and the last at front - 0.22,
        // which is where the 0.36 in pitch comes from.
        rack += Tube({{half + 0.05f, roof.y, back + 0.14f},
                      {half, y, back + 0.14f},
                      {half, y + 0.12f, back + 0.14f}},
                     0.015f, 0, 6)
                    .Repeat(posts + 1, {0, 0, pitch});
        // The slats run the full width, so they are added after Mirror.
        rack.Mirror() += Box({2 * half, 0.012f, 0.05f})
                             .Move({0, y, back + 0.1f})
                             .Repeat(slats, {0, 0, (front - back) / slats});
        return std::move(rack.Paint(kTubePaint));
    }
    Shape Lamps() const {
        return std::move(
            SpotLamp({0.15f, y + 0.01f, front + 0.05f}, 0.08f).Repeat(2, {0.3f, 0, 0}).Mirror());
    }
};

PartModel RoofRack(const Hull& hull) {
    const Rack rack{CabLevel::At(hull, 1)};
    return {rack.Build() += rack.Lamps()};
}

PartModel Expedition(const Hull& hull) {
    const Rack rack{CabLevel::At(hull, 1)};
    PartModel part = RoofRack(hull);
    const float y = rack.y + 0.01f, z = rack.front - 0.42f;
    part.shape += Crate({0.62f, 0.27f, 0.46f}, kOlive).Move({-0.27f, y, z});
    part.shape += Crate({0.42f, 0.2f, 0.5f}, kOrange).Move({0.33f, y, z});
    // A short rack has room for the two crates only, and then the spare stays as RoofRack left it.
    // At a length of 1.8 the roll's centre is 0.44 ahead of the spare's.
    if (rack.front - rack.back < 1.8f) return part;

    part.shape +=
        Cylinder({-0.55f, y + 0.13f, z - 0.42f}, {0.15f, y + 0.13f, z - 0.42f}, 0.13f, 10, 0.03f)
            .Paint(kCanvas);
    part.shape += FuelCan(kSafetyRed).Move({0.4f, y, z - 0.36f}).Repeat(2, {0, 0, -0.15f});
    part.spare = {{0, y + 0.14f, rack.back + 0.52f}, kUp};
    return part;
}

PartModel RoofTent(const Hull& hull) {
    const Rack rack{CabLevel::At(hull, 1)};
    // The tent stops 0.2 behind the rack's front, and is never longer than 2.05 however long the
    // rack is.
    const float y = rack.y + 0.02f, front = std::min(rack.front - 0.2f, rack.back + 2.1f),
                back = rack.back + 0.05f, half = rack.half - 0.04f;
    Shape tent = Block({-half, y, back}, {half, y + 0.15f, front}, 0.04f).Paint(kPlastic);
    // Outlines extruded along X are given as (z, y). This one starts at y + 0.1, inside the base,
    // so that no gap shows between them.
    tent += Extrude({{back + 0.04f, y + 0.1f},
                     {front - 0.08f, y + 0.1f},
                     {front - 0.08f, y + 0.17f},
                     {back + 0.16f, y + 0.62f}},
                    Axis::X, 0.04f - half, half - 0.04f, 0.01f)
                .Paint(kOrange);
    tent += Beam({0, y + 0.19f, front}, {0, y + 0.68f, back + 0.08f}, {2 * half, 0.09f}, 0.03f)
                .Paint(kMetalPaint);
    // The window is a wedge through the whole tent, 0.004 wider on each side than the canvas, so
    // it shows on both.
    tent += Extrude({{back + 0.25f, y + 0.21f}, {back + 1.1f, y + 0.21f}, {back + 0.3f, y + 0.47f}},
                    Axis::X, 0.036f - half, half - 0.036f)
                .Paint(kPlastic);
    return {tent += RoofRack(hull).shape};
}

PartModel Wing(const Hull& hull) {
    const float z = hull.design.Tail() + 0.12f, y = hull.design.cab.roof - 0.02f,
                half = hull.design.hub;
    const Outline foil{{z + 0.22f, y},         {z + 0.12f, y - 0.03f}, {z - 0.08f, y},
                       {z - 0.22f, y + 0.11f}, {z - 0.05f, y + 0.04f}, {z + 0.14f, y + 0.025f}};
    Shape wing = Extrude(Rounded(Outline{{z + 0.26f, y - 0.07f},
                                         {z - 0.22f, y - 0.09f},
                                         {z - 0.3f, y + 0.17f},
                                         {z + 0.1f, y + 0.1f}},
                                 0.04f),
                         Axis::X, half, half + 0.016f)
                     .Paint(kMetalPaint);
    // An upside-down V with both feet at the belt line.
    wing +=
        Tube({{0.36f, hull.Belt(z), z + 0.35f}, {0.36f, y, z + 0.05f}, {0.36f, hull.Belt(z), z}},
             0.018f, 0, 6)
            .Paint(kTubePaint);
    // The foil spans both sides, so only the end plate and the strut are mirrored.
    wing.Mirror() += Extrude(foil, Axis::X, -half, half).Paint(kBodyPaint);
    return {wing += RoofLights(hull)};
}

// RoofLights returns a bare Shape, so a lambda wraps it to match the other builders.
constexpr PartStyle kCargo[] = {
    {"light-bar", 900, [](const Hull& hull) { return PartModel{RoofLights(hull)}; }},
    {"sun-top", 1000, SunTop},
    {"sport-bar", 1600, SportBar},
    {"roof-rack", 1800, RoofRack},
    {"canopy", 2200, Canopy},
    {"chase-rack", 3200, ChaseRack},
    {"stacks", 3400, Stacks},
    {"expedition", 3800, Expedition},
    {"wing", 4200, Wing},
    {"roof-tent", 6000, RoofTent},
};

}  // namespace

std::span<const PartStyle> CargoStyles() {
    return kCargo;
}

}  // namespace quib
