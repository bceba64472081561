// The three kinds of suspension, piece by piece.
#include "content/trucks/running_gear/gear_model.h"

namespace quib {
namespace {

// Painted onto the flared ends of a shaft only, to set them apart from its steel.
constexpr Coating kBoot = Coat(0x1d1e20, 0.3f);

Shape Rod(Vector3 from, Vector3 to, float radius, const Coating& coating) {
    return Cylinder(from, to, radius, 8).Paint(coating) +=
           (Sphere(from, 1.6f * radius, 6) += Sphere(to, 1.6f * radius, 6)).Paint(kSteel);
}

Shape Damper(Vector3 foot, Vector3 head) {
    return Rod(foot, head, 0.014f, kChrome) +=
           Cylinder(Lerp(foot, head, 0.42f), Lerp(foot, head, 0.96f), 0.034f, 8, 0.006f)
               .Paint(kMetalPaint);
}

Shape CoilOver(Vector3 foot, Vector3 head) {
    constexpr int kTurns = 8, kStepsPerTurn = 9;
    constexpr float kRadius = 0.056f;
    const Vector3 from = Lerp(foot, head, 0.14f), to = Lerp(foot, head, 0.88f),
                  along = Normalize(head - foot);
    // Crossing with kForward gives a direction square to the spring, which the loop turns about
    // `along` to trace the coil. A spring that ran along kForward itself would have no such
    // direction.
    const Vector3 out = Normalize(Cross(along, kForward)) * kRadius;
    Path helix;
    // The last step is included, so 8 turns of 9 steps make 73 points. From one to the next the
    // coil turns 40 degrees and climbs 1/72 of the way.
    for (int step = 0; step <= kTurns * kStepsPerTurn; ++step) {
        helix.push_back(Lerp(from, to, 1.0f * step / (kTurns * kStepsPerTurn)) +
                        AngleAxis(360.0f * step / kStepsPerTurn, along) * out);
    }
    Shape unit = Tube(helix, 0.012f, 0, 5).Paint(kBodyPaint);
    for (const Vector3 seat : {from, to})
        unit +=
            Cylinder(seat - along * 0.01f, seat + along * 0.01f, kRadius + 0.016f).Paint(kChrome);
    return unit += Damper(foot, head);
}

Shape Shaft(Vector3 from, Vector3 to, float radius) {
    Shape shaft = Cylinder(from, to, radius, 8).Paint(kSteel);
    shaft += Cone(from, MoveTowards(from, to, 0.12f), 1.9f * radius, radius, 8).Paint(kBoot);
    return shaft += Cone(to, MoveTowards(to, from, 0.12f), 1.9f * radius, radius, 8).Paint(kBoot);
}

// Draws one suspension for one axle. Its methods are const yet still fill `gear`, which is held by
// reference, so `gear` and `hull` both have to outlive it.
class Draftsman {
public:
    Draftsman(GearModel& gear, const Hull& hull, float z, float sag)
        : gear(gear), hull(hull), z(z), y(-sag) {}

    void Leaf() const;
    void Link() const;
    void Independent() const;

private:
    /// `inwards` is towards the other axle.
    Vector3 At(float x, float height, float inwards = 0) const {
        // With the axle at z = 1.5, `inwards` 0.5 gives 1.0; at z = -1.5 it gives -1.0. A negative
        // `inwards` points away from the other axle.
        return {x, height, z - Sign(z) * inwards};
    }
    /// Where a spring or damper meets the body.
    Vector3 Tower(float side, float inwards) const {
        // At least 0.16 inside the hub, at most 0.06 outside the body's flank, and below the belt
        // line even where the arch is high.
        const float x = std::min(hub - 0.16f, hull.HalfWidth(z) + 0.06f);
        return At(side * x, std::min(hull.design.arch.height + 0.02f, hull.Belt(z) - 0.08f),
                  inwards);
    }
    void Spring(const Anchor& foot, Vector3 head, Shape (*draw)(Vector3, Vector3)) const;
    /// A bracket from the frame down to a point on the cradle.
    void Hanger(Vector3 point) const;
    void Differential(Mount mount, float height) const;
    void SolidAxle() const;

    GearModel& gear;
    const Hull& hull;
    float z;
    float y;  ///< Of the hubs.
    // This and the two below are worked out from `hull` and `z`. Members are set up in the order
    // declared, so they have to stay after both.
    float hub = hull.design.hub;
    float rail = hull.Core(z) - 0.04f;
    float sill = hull.design.sill;
};

// The strut follows the foot, while the bracket from its head to the frame rail stays on the
// chassis. The sign of `head.x` picks the rail, so both sides share this code.
void Draftsman::Spring(const Anchor& foot, Vector3 head, Shape (*draw)(Vector3, Vector3)) const {
    gear.AddStrut(foot, {Mount::Chassis, head}, draw(foot.position, head));
    gear.Add(Mount::Chassis, Beam(head + kRight * (0.04f * Sign(head.x)),
                                  {Sign(head.x) * rail, head.y, head.z}, {0.09f, 0.045f}, 0.01f)
                                 .Paint(kTubePaint));
}

void Draftsman::Hanger(Vector3 point) const {
    const Vector3 top(Sign(point.x) * rail, hull.design.floor - 0.05f, point.z);
    const float middle = (top.y + point.y) / 2;
    // A vertex follows one mount or the other with no blend, so both ends keep their shape and the
    // part across the middle stretches as the cradle comes down.
    gear.AddBent(Mount::Chassis, Mount::Cradle,
                 Beam(top, point - kUp * 0.03f, {0.09f, 0.07f}, 0.01f).Paint(kPlastic),
                 [&](Vector3 at) { return at.y < middle ? 1 : 0; });
}

void Draftsman::Differential(Mount mount, float height) const {
    const Vector3 pinion = At(0, height + 0.03f, 0.27f), gearbox(0, sill - 0.02f, 0.2f * Sign(z));
    Shape housing = Sphere(kZero, 0.13f).Scale({1.2f, 1, 1}).Move(At(0, height));
    housing += Cone(At(0, height), pinion, 0.11f, 0.05f);
    // The housing is painted before the cover joins it, so the cover, on the side away from the
    // other axle, keeps its own color.
    housing.Paint(kAxlePaint) +=
        Cylinder(At(0, height), At(0, height, -0.135f), 0.105f, 10, 0.025f).Paint(kBodyPaint);
    gear.Add(mount, housing);
    gear.AddStrut({mount, pinion}, {Mount::Chassis, gearbox}, Shaft(pinion, gearbox, 0.03f));
}

// Drawn for the positive side and then mirrored. The tube rides on Tubes, which stretches to the
// track, while the differential rides on Axle and so is not widened with it.
void Draftsman::SolidAxle() const {
    Shape tube = Cylinder(At(0, y), At(hub + 0.1f, y), 0.048f) +=
        Cylinder(At(hub - 0.04f, y), At(hub + 0.08f, y), 0.075f, 10, 0.015f);
    tube.Paint(kAxlePaint);
    // The front axle alone gets this rod. It runs 0.19 ahead of the tube, because a negative
    // `inwards` at a positive `z` points forwards.
    if (z > 0)
        tube += Tube({At(hub, y), At(hub - 0.04f, y + 0.02f, -0.19f), At(0, y + 0.02f, -0.19f)},
                     0.017f, 0.02f, 6)
                    .Paint(kChrome);
    gear.Add(Mount::Tubes, tube.Mirror());
    Differential(Mount::Axle, y);
}

void Draftsman::Leaf() const {
    constexpr float kHalfLength = 0.54f, kThickness = 0.016f;
    constexpr int kSteps = 8;
    const float x = hub - 0.22f, eye = sill + 0.02f, seat = y + 0.11f;
    SolidAxle();

    Shape pack;
    for (int leaf = 0; leaf < 4; ++leaf) {
        Path path;
        for (int step = 0; step <= kSteps; ++step) {
            // `along` goes from -1 to 1 on the first leaf. Each one below is shorter by 0.21, so
            // the fourth spans -0.37 to 0.37 of the same curve.
            const float along = (2.0f * step / kSteps - 1) * (1 - 0.21f * leaf);
            path.push_back(At(x, Lerp(seat, eye, Square(along)) - leaf * (kThickness + 0.002f),
                              along * kHalfLength));
        }
        pack += Sweep(Rectangle({-0.036f, -kThickness / 2}, {0.036f, kThickness / 2}), path);
    }
    // The weight is the same square that shaped the leaves, so when the axle moves the pack bends
    // into a curve of the same kind. Halfway to an eye the cradle's share is 0.25 and at the eye
    // it is 1; Clamp01 holds it there for points beyond.
    gear.AddBent(Mount::Axle, Mount::Cradle, pack.Paint(kSteel).Mirror(),
                 [&](Vector3 at) { return Clamp01(Square((at.z - z) / kHalfLength)); });
    gear.Add(Mount::Axle,
             Block(At(x - 0.05f, y - 0.06f, -0.06f), At(x + 0.05f, seat + 0.02f, 0.06f), 0.012f)
                 .Mirror()
                 .Paint(kAxlePaint));
    for (const float side : {-1.0f, 1.0f}) {
        for (const float end : {-kHalfLength, kHalfLength}) Hanger(At(side * x, eye, end));
        Spring({Mount::Tubes, At(side * (hub - 0.11f), y, 0.07f)}, Tower(side, 0.12f), Damper);
    }
}

void Draftsman::Link() const {
    SolidAxle();
    const auto link = [&](Vector3 onAxle, Vector3 onFrame, float radius) {
        Hanger(onFrame);
        gear.AddStrut({Mount::Axle, onAxle}, {Mount::Cradle, onFrame},
                      Rod(onAxle, onFrame, radius, kMetalPaint));
    };
    for (const float side : {-1.0f, 1.0f}) {
        link(At(side * (hub - 0.17f), y - 0.06f, 0.04f), At(side * rail, sill - 0.09f, 0.95f),
             0.028f);
        // The links above start near the hubs. These start 0.07 from the middle of the axle and
        // spread towards the rails, so the pair forms a V.
        link(At(side * 0.07f, y + 0.15f), At(side * (rail - 0.08f), sill - 0.02f, 0.72f), 0.021f);
        Spring({Mount::Tubes, At(side * (hub - 0.12f), y + 0.05f)}, Tower(side, 0), CoilOver);
    }
}

void Draftsman::Independent() const {
    constexpr float kSpread = 0.22f, kBottom = -0.07f;
    Differential(Mount::Cradle, 0.07f);
    gear.Add(Mount::Cradle, Block(At(-0.24f, kBottom - 0.03f, -kSpread - 0.05f),
                                  At(0.24f, kBottom + 0.01f, kSpread + 0.05f), 0.012f)
                                .Paint(kSteel));

    for (const auto& [side, mount] : {std::pair(-1.0f, Mount::LeftHub), {1.0f, Mount::RightHub}}) {
        // Both rods of a wishbone belong to one strut, so they swing as one piece about `pivot`,
        // midway between their inner ends.
        const auto wishbone = [&](Vector3 pivot, Vector3 tip, float radius) {
            const Vector3 spread = kForward * kSpread;
            gear.AddStrut({Mount::Cradle, pivot}, {mount, tip},
                          Rod(pivot - spread, tip, radius, kAxlePaint) +=
                          Rod(pivot + spread, tip, radius, kAxlePaint));
        };
        const Vector3 center = At(side * hub, y), low = center - kUp * 0.1f,
                      high = center + kUp * 0.13f, output = At(side * 0.14f, 0.07f);
        wishbone(At(side * 0.22f, kBottom), low, 0.026f);
        wishbone(At(side * 0.3f, 0.15f), high, 0.02f);
        for (const float end : {-kSpread, kSpread}) Hanger(At(side * 0.22f, kBottom, end));
        gear.AddStrut({Mount::Cradle, output}, {mount, center}, Shaft(output, center, 0.022f));
        gear.Add(mount, (Beam(low, high, {0.05f, 0.08f}, 0.012f) +=
                         Cylinder(center, center + kRight * (side * 0.14f), 0.06f))
                            .Paint(kSteel));
        Spring({mount, At(side * (hub - 0.1f), y - 0.07f, -0.05f)}, Tower(side, -0.08f), CoilOver);
    }
}

}  // namespace

GearModel GearModel::Draw(Kind kind, const Hull& hull, float z, float sag, float track) {
    GearModel gear;
    gear.track = track;
    const Draftsman draftsman(gear, hull, z, sag);
    kind == Kind::Leaf   ? draftsman.Leaf()
    : kind == Kind::Link ? draftsman.Link()
                         : draftsman.Independent();
    return gear;
}

}  // namespace quib
