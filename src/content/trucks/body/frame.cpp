/*
 * Builds what is seen beneath the body: rails and cross members, the drive parts, and either an
 * engine at the back or an exhaust pipe below. Frame sizes it all from the hull's design and its
 * Core width. ExhaustPosition fixes where the exhaust ends, and Frame leads its pipe there; with a
 * rear engine the same point matches the end of the engine's own collector.
 */
#include "content/trucks/body/trim.h"

namespace quib {
namespace {

constexpr Coating kFrameBlack = Coat(0x2e3034, 0.45f);

/// Standing on the origin.
Shape Engine() {
    Shape bank = Box({0.17f, 0.2f, 0.5f}, 0.02f).Move({0, 0.24f, 0}).Paint(kSteel);
    bank += Box({0.15f, 0.07f, 0.48f}, 0.025f).Move({0, 0.37f, 0}).Paint(kSafetyRed);
    // The bank is built upright, tilted and only then raised, so it turns about the origin.
    // Mirroring at the end gives the second bank of the V.
    Shape engine = bank.Turn({0, 0, -35}).Move({0, 0.14f, 0});
    engine += Tube({{0.2f, 0.33f, 0}, {0.32f, 0.3f, 0}, {0.36f, 0.4f, -0.08f}}, 0.022f, 0.06f, 6)
                  .Move({0, 0, -0.12f})
                  .Repeat(4, {0, 0, 0.11f})
                  .Paint(kChrome);
    // The four pipes above end at x = 0.36, y = 0.4, on the axis of this collector, between z =
    // -0.2 and 0.13.
    engine +=
        Tube({{0.36f, 0.4f, 0.16f}, {0.36f, 0.4f, -0.3f}, {0.33f, 0.62f, -0.52f}}, 0.038f, 0.12f)
            .Paint(kChrome);
    engine += Cylinder({0.06f, 0.4f, -0.16f}, {0.07f, 0.6f, -0.16f}, 0.036f)
                  .Repeat(4, {0, 0, 0.105f})
                  .Paint(kChrome);
    // The block spans both sides, so it is added after the mirroring.
    return engine.Mirror() +=
           Block({-0.17f, 0, -0.28f}, {0.17f, 0.42f, 0.28f}, 0.03f).Paint(kFrameBlack);
}

}  // namespace

Shape Frame(const Hull& hull) {
    const BodyDesign& design = hull.design;
    const float nose = design.Nose(), tail = design.Tail(), axle = design.axle;
    // The narrower of the two axles decides. Rails are 0.04 wide to either side of x, so their
    // outer faces stay within Core.
    const float x = std::min(hull.Core(axle), hull.Core(-axle)) - 0.04f;
    const float high = design.floor - 0.07f, low = design.sill - 0.01f;

    // The rails dip between the axles.
    const Path rail{{x, high, tail},        {x, high, 0.3f - axle}, {x, low, 0.75f - axle},
                    {x, low, axle - 0.75f}, {x, high, axle - 0.3f}, {x, high, nose}};
    Shape frame = Sweep(Rounded(Rectangle({-0.04f, -0.06f}, {0.04f, 0.06f}), 0.012f, 1),
                        Rounded(rail, 0.15f, 2))
                      .Mirror();
    // One cross member at each point of the rail, shifted 0.06 towards the middle of the truck so
    // that those at the ends do not stick out.
    for (const Vector3 joint : rail)
        frame += Box({2 * x, 0.07f, 0.08f}, 0.01f)
                     .Move({0, joint.y + 0.02f, joint.z - 0.06f * Sign(joint.z)});
    // Paints all that has been added so far. Later parts have to be painted before they join.
    frame.Paint(kFrameBlack);
    frame +=
        Block({-0.14f, low - 0.08f, -0.22f}, {0.14f, design.floor, 0.22f}, 0.04f).Paint(kSteel);
    frame += Block({-x, low - 0.1f, -0.17f}, {x, low - 0.06f, 0.17f}, 0.015f).Paint(kAxlePaint);
    frame += Block({0.06f - x, high - 0.1f, tail + 0.14f},
                   {x - 0.12f, design.floor - 0.02f, -axle - 0.32f}, 0.04f)
                 .Paint(kPlastic);

    // A rear engine brings its own exhaust, so the pipe below is skipped.
    if (design.hasRearEngine)
        return frame += Engine().Move({0, hull.Belt(-axle) - 0.24f, -axle - 0.05f});
    const Vector3 tip = ExhaustPosition(hull);
    // Keeps the pipe inside the right rail: the rail ends at x - 0.04 and the pipe reaches x -
    // 0.092. It follows the dip of the rails.
    const float pipe = x - 0.12f;
    frame += Tube({{pipe, high, axle - 0.4f},
                   {pipe, low, axle - 0.8f},
                   {pipe, low, 0.7f - axle},
                   {pipe, high, 0.25f - axle},
                   {pipe, high, -axle - 0.3f},
                   tip + kForward * 0.3f,
                   tip},
                  0.028f, 0.1f, 6)
                 .Paint(kSteel);
    frame += Cylinder({pipe, low, -0.25f}, {pipe, low, 0.7f - axle}, 0.07f, 8, 0.02f).Paint(kSteel);
    frame += Cylinder(tip + kForward * 0.2f, tip, 0.042f).Paint(kChrome);
    // A thin dark disc on the end of the pipe stands for its opening.
    return frame += Cylinder(tip, tip - kForward * 0.002f, 0.033f).Paint(kGap);
}

Vector3 ExhaustPosition(const Hull& hull) {
    const BodyDesign& design = hull.design;
    // Must change together with Engine and its placement in Frame. The collector ends at (0.33,
    // 0.62, -0.52); moving it by Belt - 0.24 and -axle - 0.05 gives exactly this point.
    if (design.hasRearEngine) return {0.33f, hull.Belt(-design.axle) + 0.38f, -design.axle - 0.57f};
    return {design.hub - 0.16f, design.chin - 0.16f, design.Tail() - 0.08f};
}

Vector3 AirIntakePosition(const Hull& hull) {
    const BodyDesign& design = hull.design;
    // Behind the cab of a rear engine, in the top of the right wing in front of one.
    if (design.hasRearEngine) return {0.33f, hull.Belt(-design.axle) + 0.1f, -design.axle - 0.3f};
    const float z = design.cab.front + 0.36f;
    return {hull.HalfWidth(z) - 0.12f, hull.Belt(z) - 0.45f, z};
}

}  // namespace quib
