/*
 * Builds the front and rear bumpers and the winch. A style makes an End from the hull, draws its
 * shapes in that End's own space, and passes them to End::Fit, which adds the brackets and moves
 * the result to the nose or the tail. Both ends share the drawing functions, with +Z pointing away
 * from the truck, so a rear bumper has left and right exchanged once it is fitted. The winch
 * pieces are drawn about an origin of their own.
 */
#include "content/trucks/body/fittings.h"
#include "content/trucks/parts/part_styles.h"

namespace quib {
namespace {

constexpr float kPipe = 0.032f;

/// Bumpers are drawn at the origin, in front of an end that faces Z, with y = 0 at its lower edge.
struct End {
    // The measurements below are computed from hull and z, so these two have to stay first. The
    // hull is held by reference and must outlive the End.
    const Hull& hull;
    float z;
    float half = hull.HalfWidth(z);
    float rail = hull.Core(Sign(z) * hull.design.axle) - 0.04f;  ///< X of the frame.
    float height = hull.Belt(z) - hull.design.chin;
    /// How far a bumper may wrap around the corner before it meets the arch.
    float wrap = std::min(std::abs(z) - hull.design.axle - hull.design.arch.foot - 0.02f, 0.3f);

    // Adds the brackets at the frame, then places the shape. It belongs last, since whatever joins
    // the result afterwards is neither turned nor bent.
    PartModel Fit(Shape shape) const {
        shape += Box({0.07f, 0.09f, 0.3f}).Move({rail, -0.03f, -0.08f}).Mirror().Paint(kPlastic);
        // Turned about the origin first and moved second; the other way round, the bumper would
        // swing to the opposite end of the truck.
        if (z < 0) return {shape.Turn({0, 180, 0}).Move({0, hull.design.chin, z})};
        return {hull.OnNose(shape.Move({0, hull.design.chin, z}))};
    }
};

End Front(const Hull& hull) {
    return {hull, hull.design.Nose()};
}
End Rear(const Hull& hull) {
    return {hull, hull.design.Tail()};
}

/// A pressed blade that wraps around the corners, with a rubber strip.
Shape Blade(const End& end) {
    // An open U seen from above. It has the same corners for each swell, so that the rings match
    // point for point in Loft.
    const auto plan = [&](float swell) {
        const float x = end.half + swell;
        return Rounded(
            Outline{{-x, -end.wrap}, {-x, 0.1f + swell}, {x, 0.1f + swell}, {x, -end.wrap}}, 0.22f,
            4, Ends::Open);
    };
    std::vector<Path> rings;
    // Each step is (swell, height). The widest is 0.015, so the strip at 0.026 stands 0.011 proud
    // of the blade.
    for (const Vector2 step : Outline{{-0.045f, -0.1f},
                                      {-0.005f, -0.075f},
                                      {0.015f, -0.02f},
                                      {0.012f, 0.035f},
                                      {-0.012f, 0.06f}})
        rings.push_back(Lift(plan(step.x), Axis::Y, step.y));
    return Loft(rings).Paint(kMetalPaint) +=
           Extrude(plan(0.026f), Axis::Y, -0.02f, 0.018f, 0.008f).Paint(kPlastic);
}

Shape SkidPlate(const End& end) {
    const Vector3 top(0, -0.08f, 0.08f), bottom(0, -0.25f, -0.26f);
    Shape plate = Beam(top, bottom, {2 * end.rail, 0.016f}, 0.004f).Paint(kSteel);
    // Thicker than the plate, 0.022 against 0.016, so that the five dark slots show on its
    // surface.
    return plate += Beam(Lerp(top, bottom, 0.15f), Lerp(top, bottom, 0.7f), {0.035f, 0.022f})
                        .Move({-0.2f, 0, 0})
                        .Repeat(5, {0.1f, 0, 0})
                        .Paint(kGap);
}

/// Folded steel, whose wings rise and sweep back to `half`.
Shape Plate(const End& end, float half) {
    const auto section = [](float x, float front, float back, float bottom) {
        return Lift(Rounded(Outline{{back, 0.075f},
                                    {front - 0.03f, 0.075f},
                                    {front, 0.03f},
                                    {front - 0.02f, bottom + 0.04f},
                                    {front - 0.1f, bottom},
                                    {back, bottom}},
                            0.008f, 1),
                    Axis::X, x);
    };
    // For a half of 0.8, middle is 0.42 and knee is 0.42 + 0.72 * 0.38 = 0.69. On a narrow plate
    // middle gives way to half - 0.1, which keeps the three sections in order.
    const float middle = std::min(0.42f, half - 0.1f), knee = Lerp(middle, half, 0.72f);
    // A plate wider than the body sweeps its ends back around the corners by end.wrap; one within
    // it gets short, blunt ends.
    const bool isFull = half > end.half;
    std::vector<Path> rings;
    for (const float side : {-1.0f, 1.0f}) {
        rings.push_back(
            section(side * half, isFull ? -0.02f : 0.12f, isFull ? -end.wrap : -0.05f, -0.04f));
        rings.push_back(section(side * knee, 0.13f, -0.12f, -0.08f));
        rings.push_back(section(side * middle, 0.18f, -0.05f, -0.13f));
    }
    // The loop adds both sides from the outside in. Reversing the right one makes a single run
    // from left to right, without which the loft would fold back on itself.
    std::reverse(rings.begin() + 3, rings.end());
    Shape plate = Loft(rings).Paint(kTubePaint);
    // Alpha is gloss, so the folded steel drops from 0.75 to 0.6. The shackles join afterwards and
    // are left as they were.
    for (Vertex& vertex : plate.Crease(0).data.vertices) vertex.color.a *= 0.8f;
    return plate += Shackle({0.3f, -0.02f, 0.2f}).Mirror();
}

Shape WinchPlate(const End& end) {
    Shape bumper = Plate(end, end.half + 0.03f) += SkidPlate(end);
    if (end.half > 0.7f) bumper += RoundLamp({0.58f, 0, 0.155f}, 0.048f, kAmberLens).Mirror();
    return bumper;
}

/// Two pipes that wrap around the corners.
Shape Pipes(const End& end) {
    const auto pipe = [&](float x, float y, float z, float back) {
        return Tube({{-x, y, back},
                     {0.06f - x, y, z - 0.05f},
                     {-0.5f * x, y, z},
                     {0.5f * x, y, z},
                     {x - 0.06f, y, z - 0.05f},
                     {x, y, back}},
                    kPipe, 0.1f);
    };
    Shape pipes = pipe(end.half + 0.03f, 0.03f, 0.15f, -end.wrap) +=
        pipe(0.7f * end.half, -0.09f, 0.1f, -0.1f);
    pipes += Tube({{end.rail, 0.03f, 0.14f}, {end.rail, -0.09f, 0.1f}, {end.rail, -0.05f, -0.1f}},
                  0.026f, 0.03f)
                 .Mirror();
    return std::move(pipes.Paint(kTubePaint));
}

PartModel BullBar(const Hull& hull) {
    const End end = Front(hull);
    // Heights count from the chin, as in all that Fit places, so this ends 0.04 below the belt
    // line.
    const float top = end.height - 0.04f, x = 0.36f, wing = end.half - 0.04f;
    Shape bars = Tube({{x, top - 0.05f, 0.15f}, {wing, top - 0.07f, 0.08f}, {wing, 0.06f, 0.04f}},
                      0.023f, 0.12f)
                     .Mirror();
    bars += Tube({{-x, 0.06f, 0.12f}, {-x, top, 0.16f}, {x, top, 0.16f}, {x, 0.06f, 0.12f}}, kPipe,
                 0.11f);
    bars += Tube({{-x, top - 0.2f, 0.145f}, {x, top - 0.2f, 0.145f}}, 0.02f);
    bars.Paint(kTubePaint) += SpotLamp({0.18f, top - 0.21f, 0.19f}, 0.082f).Mirror();
    return end.Fit(bars += WinchPlate(end));
}

PartModel Stinger(const Hull& hull) {
    const End end = Front(hull);
    // Multiplying by across flips X, which gives the left leg from the right one.
    const Vector3 foot(0.32f, 0.04f, 0.1f), tip(0.1f, 0.5f, 0.5f), across(-1, 1, 1),
        brace = Lerp(foot, tip, 0.55f);
    Shape hoop = Tube({foot, tip, tip * across, foot * across}, kPipe, 0.09f) +=
        Tube({brace, brace * across}, 0.022f);
    // No wider than the body, so Plate gives it the blunt ends; a half of 0.58 puts the knee at
    // 0.535.
    return end.Fit((hoop.Paint(kTubePaint) += Plate(end, std::min(0.58f, end.half))) +=
                   SkidPlate(end));
}

PartModel Desert(const Hull& hull) {
    const End end = Front(hull);
    const float x = std::min(0.48f, end.half), top = 0.2f;
    Shape bumper = Tube({{-x, 0.03f, 0.14f},
                         {0.06f - x, top, 0.17f},
                         {x - 0.06f, top, 0.17f},
                         {x, 0.03f, 0.14f}},
                        0.025f, 0.07f)
                       .Paint(kTubePaint);
    bumper +=
        SpotLamp({0.09f, top + 0.01f, 0.19f}, 0.075f, kAmberLens).Repeat(2, {0.18f, 0, 0}).Mirror();
    return end.Fit((bumper += Pipes(end)) += SkidPlate(end));
}

// Drawn towards +Z like the bumpers; Fit turns it so that the ball trails behind the tail.
Shape Hitch() {
    Shape hitch = Block({-0.035f, -0.17f, -0.1f}, {0.035f, -0.1f, 0.27f}, 0.008f).Paint(kPlastic);
    return hitch += (Sphere({0, -0.04f, 0.23f}, 0.03f, 8) +=
                     Cylinder({0, -0.1f, 0.23f}, {0, -0.04f, 0.23f}, 0.015f, 6))
                        .Paint(kChrome);
}

PartModel Carrier(const Hull& hull) {
    const End end = Rear(hull);
    const float hinge = 0.16f - end.half, top = 0.62f;
    Shape arm = Tube({{hinge, 0.05f, 0.1f},
                      {hinge, 0.3f, 0.1f},
                      {-0.2f, top, 0.1f},
                      {0.6f, top - 0.12f, 0.1f},
                      {0.6f, 0.07f, 0.1f}},
                     0.028f, 0.06f);
    arm += Block({0.36f, 0.26f, 0.08f}, {0.7f, 0.3f, 0.26f}, 0.008f);
    arm.Paint(kTubePaint) += FuelCan(kSafetyRed).Move({0.53f, 0.3f, 0.19f});
    PartModel part = end.Fit(arm += Plate(end, end.half + 0.03f));
    // Given in the truck's space, since Fit has already turned the rest: 0.14 here is -0.14 in the
    // drawing. The spare sits 0.27 behind the tail, beyond the arm at 0.1.
    part.spare = {{0.14f, hull.design.chin + top + 0.03f, end.z - 0.27f}, -kForward};
    return part;
}

constexpr PartStyle kFront[] = {
    {"blade", 300, [](const Hull& hull) { return Front(hull).Fit(Blade(Front(hull))); }},
    {"pipes", 600,
     [](const Hull& hull) {
         return Front(hull).Fit(Pipes(Front(hull)) += SkidPlate(Front(hull)));
     }},
    {"plate", 1200, [](const Hull& hull) { return Front(hull).Fit(WinchPlate(Front(hull))); }},
    {"stinger", 1600, Stinger},
    {"desert", 2000, Desert},
    {"bull-bar", 2600, BullBar},
};

constexpr PartStyle kRear[] = {
    {"blade", 300, [](const Hull& hull) { return Rear(hull).Fit(Blade(Rear(hull)) += Hitch()); }},
    {"pipes", 600, [](const Hull& hull) { return Rear(hull).Fit(Pipes(Rear(hull))); }},
    {"plate", 1200,
     [](const Hull& hull) {
         // Calls Plate itself, without the skid plate and amber lamps of WinchPlate; the extra
         // 0.03 still selects the swept wings.
         return Rear(hull).Fit(Plate(Rear(hull), Rear(hull).half + 0.03f) += Hitch());
     }},
    {"carrier", 2400, Carrier},
};

}  // namespace

std::span<const PartStyle> FrontBumperStyles() {
    // The table has static storage, so the span stays valid after the call.
    return kFront;
}

std::span<const PartStyle> RearBumperStyles() {
    return kRear;
}

Vector3 FairleadPosition(const Hull& hull) {
    // Adds the bow itself, since this point does not go through OnNose. The remaining 0.2 lies
    // 0.02 ahead of the face of Plate, which is at 0.18.
    return {0, hull.design.chin + 0.03f, hull.design.Nose() + hull.design.face.bow + 0.2f};
}

Shape WinchBody() {
    const auto along = [](float from, float to, float radius) {
        return Cylinder({from, 0.085f, -0.11f}, {to, 0.085f, -0.11f}, radius, 10, 0.008f);
    };
    Shape winch = along(0.11f, 0.25f, 0.058f).Mirror().Paint(kPlastic);
    winch +=
        Block({0.095f, -0.03f, -0.18f}, {0.12f, 0.155f, -0.04f}, 0.01f).Mirror().Paint(kSafetyRed);
    // Eight discs, each 0.025 wide, fill the drum from -0.1 to 0.1, with their outer ends sunk
    // into the side plates that start at 0.095.
    winch += along(-0.1f, -0.075f, 0.05f).Repeat(8, {0.025f, 0, 0}).Paint(kSteel);
    winch += Block({-0.14f, -0.05f, -0.2f}, {0.14f, 0.04f, -0.012f}, 0.01f).Paint(kPlastic);
    // Starts at -0.02, which is the face of Plate when the origin is put at FairleadPosition.
    winch += Plaque({-0.1f, -0.02f}, {0.1f, 0.02f}, 0.01f, -0.02f, -0.008f).Paint(kGap);
    return winch +=
           Bezel({-0.12f, -0.036f}, {0.12f, 0.036f}, 0.03f, 0.022f, -0.02f, 0.006f).Paint(kChrome);
}

Shape WinchHook() {
    Shape hook = Tube({{0, 0, 0.02f},
                       {0, -0.05f, 0.035f},
                       {0, -0.12f, 0.01f},
                       {0, -0.14f, 0.07f},
                       {0, -0.08f, 0.085f}},
                      0.013f, 0.03f, 6);
    return std::move(
        (hook += Cylinder({0, 0, -0.02f}, {0, 0, 0.035f}, 0.022f, 8, 0.006f)).Paint(kSafetyRed));
}

}  // namespace quib
