/*
 * Draws the mirrors and the parts along the sills from a Hull's measurements, and lists them with
 * their names and prices. Pieces are drawn on the right side and Mirror() supplies the left; the
 * snorkel's pipe is left out of that call, so it stands on the right alone. The mirror styles hang
 * from MirrorFoot and the slider styles from a Sill, which keeps parts of a kind in agreement
 * about where the body is. Paint coats what a shape holds at that moment, so the order of Paint
 * and += decides which piece gets which coating.
 */
#include "content/trucks/body/cab.h"
#include "content/trucks/body/fittings.h"
#include "content/trucks/parts/part_styles.h"

namespace quib {
namespace {

/// The foot of the right mirror.
Vector3 MirrorFoot(const Hull& hull) {
    // 20 cm behind the cab's front and 3 cm under the belt line. The 2 cm inward sink the foot
    // into the door, so that no gap shows around the stalk.
    const float z = hull.design.cab.front - 0.2f;
    return hull.Side(z, hull.Belt(z) - 0.03f) - kRight * 0.02f;
}

// The head is drawn around the origin and turned before it is moved, so it turns about its own
// middle and stays on its stalk. The glass is inset by 2 cm all round: a head of 0.2 by 0.14 gets
// a glass of 0.16 by 0.1.
Shape MirrorHead(Vector3 center, Vector2 size, const Coating& shell) {
    const Vector2 half = size / 2.0f;
    Shape head = Extrude(Rounded(Rectangle(-half, half), 0.04f), Axis::Z, -0.03f, 0.035f, 0.018f)
                     .Paint(shell);
    head += Plaque(0.02f - half, half - 0.02f, 0.02f, 0, -0.033f).Paint(kChrome);
    return std::move(head.Turn({0, 12, 0}).Move(center));
}

Shape DoorMirror(const Hull& hull, const Coating& shell) {
    const Vector3 foot = MirrorFoot(hull), center = foot + Vector3(0.13f, 0.14f, 0);
    return Tube({foot, foot + Vector3(0.1f, 0.02f, 0), center}, 0.015f, 0.04f, 6).Paint(kPlastic) +=
           MirrorHead(center, {0.2f, 0.14f}, shell);
}

PartModel Towing(const Hull& hull) {
    const Vector3 foot = MirrorFoot(hull), center = foot + Vector3(0.25f, 0.17f, 0);
    // The arm passes 19 cm below and above the head's middle. The head is 0.28 tall, so the tube's
    // centre line clears it by 5 cm at top and bottom.
    Shape mirror = Tube({foot - kUp * 0.1f, center - kUp * 0.19f, center + kUp * 0.19f,
                         foot + Vector3(-0.02f, 0.2f, -0.02f)},
                        0.011f, 0.05f, 6)
                       .Paint(kChrome);
    mirror += MirrorHead(center, {0.16f, 0.28f}, kMetalPaint);
    return {(mirror += Box({0.08f, 0.025f, 0.02f}, 0.005f)
                           .Move(center + Vector3(0.01f, 0.07f, 0.032f))
                           .Paint(kAmberLens))
                .Mirror()};
}

PartModel Pods(const Hull& hull) {
    const float z = hull.design.cab.front + 0.12f;
    return {(DoorMirror(hull, kBodyPaint) +=
             SpotLamp(hull.Deck(hull.HalfWidth(z) - 0.1f, z), 0.06f, kAmberLens))
                .Mirror()};
}

PartModel Snorkel(const Hull& hull) {
    const CabLevel low = CabLevel::At(hull, 0), high = CabLevel::At(hull, 1);
    const float z = low.front + 0.36f, y = low.y - 0.11f;
    const Vector3 intake(high.half + 0.05f, high.y + 0.06f, high.front - 0.03f),
        wing = hull.Side(z, y), elbow = hull.Side(low.front + 0.06f, y) + kRight * 0.04f;
    // The first point lies 4 cm inside the wing, which hides the tube's open end. The last stretch
    // is vertical, so the pipe meets the head squarely.
    Shape snorkel = Tube({wing - kRight * 0.04f, wing + Vector3(0.04f, 0, -0.06f), elbow,
                          intake - kUp * 0.1f, intake},
                         0.042f, 0.08f);
    snorkel += Box({0.12f, 0.11f, 0.17f}, 0.025f).Move(intake + Vector3(0, 0.03f, 0.03f));
    // The plastic goes on before the slats are added, so they keep their steel. They sit 0.008,
    // 0.030 and 0.052 above the intake, centred on the head's middle at 0.03.
    snorkel.Paint(kPlastic) += Box({0.08f, 0.012f, 0.01f})
                                   .Move(intake + Vector3(0, 0.008f, 0.114f))
                                   .Repeat(3, kUp * 0.022f)
                                   .Paint(kSteel);
    return {.shape = snorkel += DoorMirror(hull, kPlastic).Mirror(),
            .airIntake = intake + Vector3(0, 0.03f, 0.1f)};
}

/// The stretch of sill between the arches.
struct Sill {
    float end;  ///< Z of its front; the back is opposite.
    float x;
    float y;

    // Using -end for the back relies on the arches lying evenly about z = 0. The side is measured
    // at z = 0 alone, so the parts run straight even where the hull's side does not.
    explicit Sill(const Hull& hull)
        : end(hull.design.axle - hull.design.arch.foot - 0.07f),
          x(hull.Side(0, hull.design.sill).x),
          y(hull.design.sill - 0.03f) {}

    // Three beams at -0.6, 0 and 0.6 of `end`, from 35 cm inboard to 8 cm outside the sill. `drop`
    // lowers the outer end only, to meet the part that it carries.
    Shape Brackets(float drop) const {
        return std::move(Beam({x - 0.35f, y + 0.03f, -0.6f * end},
                              {x + 0.08f, y - drop, -0.6f * end}, {0.05f, 0.04f})
                             .Repeat(3, {0, 0, 0.6f * end}));
    }
    // The ends tuck 6 cm inboard. A negative drop raises the middle, as for the outer of the
    // RockRails.
    Shape Rail(float out, float drop, float radius) const {
        return Tube({{x - 0.06f, y, -end},
                     {x + out, y - drop, 0.1f - end},
                     {x + out, y - drop, end - 0.1f},
                     {x - 0.06f, y, end}},
                    radius, 0.08f);
    }
};

PartModel Board(const Hull& hull) {
    const Sill sill(hull);
    const Outline plan{{sill.x - 0.05f, -sill.end},
                       {sill.x + 0.19f, 0.08f - sill.end},
                       {sill.x + 0.19f, sill.end - 0.08f},
                       {sill.x - 0.05f, sill.end}};
    Shape board =
        Extrude(Rounded(plan, 0.06f), Axis::Y, sill.y - 0.05f, sill.y, 0.012f).Paint(kMetalPaint);
    board += Box({0.022f, 0.014f, 2 * sill.end - 0.3f})
                 .Move({sill.x + 0.06f, sill.y, 0})
                 .Repeat(3, {0.042f, 0, 0})
                 .Paint(kPlastic);
    return {(board += sill.Brackets(0.03f).Paint(kPlastic)).Mirror()};
}

PartModel RockRails(const Hull& hull) {
    const Sill sill(hull);
    Shape rails = sill.Rail(0.03f, 0.01f, 0.032f) += sill.Rail(0.16f, -0.04f, 0.027f);
    // The rungs end at 0.16 out and 0.04 up, the figures given to the outer Rail above; change
    // them together.
    rails += Tube({{sill.x + 0.03f, sill.y, -0.45f * sill.end},
                   {sill.x + 0.16f, sill.y + 0.04f, -0.45f * sill.end}},
                  0.022f)
                 .Repeat(3, {0, 0, 0.45f * sill.end});
    return {(rails += sill.Brackets(0.01f)).Mirror().Paint(kTubePaint)};
}

PartModel DropSteps(const Hull& hull) {
    const Sill sill(hull);
    // Two steps stand at -0.45 and 0.45 of `end`, and the 0.42 keeps them from meeting: with an
    // end of 0.5, half is 0.21, so they reach from 0.015 to 0.435 on either side of the middle.
    const float half = std::min(0.28f, 0.42f * sill.end), x = sill.x + 0.07f, y = sill.y - 0.13f;
    Shape step = Tube({{x, sill.y, -half},
                       {x + 0.1f, y, 0.08f - half},
                       {x + 0.1f, y, half - 0.08f},
                       {x, sill.y, half}},
                      0.022f, 0.05f)
                     .Paint(kTubePaint);
    step += Box({0.11f, 0.018f, 2 * half - 0.18f}, 0.005f)
                .Move({x + 0.06f, y + 0.018f, 0})
                .Paint(kSteel);
    step.Move({0, 0, -0.45f * sill.end}).Repeat(2, {0, 0, 0.9f * sill.end});
    return {(step += (sill.Rail(0.07f, 0, 0.038f) += sill.Brackets(0)).Paint(kTubePaint)).Mirror()};
}

PartModel SidePipes(const Hull& hull) {
    const Sill sill(hull);
    const float x = sill.x + 0.09f;
    const Vector3 outlet(x + 0.08f, sill.y, 0.02f - sill.end), bend(x, sill.y, 0.18f - sill.end);
    Shape pipe = Tube({{x - 0.3f, sill.y, sill.end}, {x, sill.y, sill.end - 0.05f}, bend, outlet},
                      0.044f, 0.12f, 10)
                     .Paint(kChrome);
    // A thin dark disc set square to the last stretch of pipe makes the end look hollow; its
    // radius of 0.035 leaves a 9 mm chrome rim.
    pipe += Cylinder(outlet, outlet + Normalize(outlet - bend) * 0.002f, 0.035f).Paint(kGap);
    pipe += Cylinder({x, sill.y, -0.5f * sill.end}, {x, sill.y, 0.5f * sill.end}, 0.06f, 10, 0.012f)
                .Paint(kMetalPaint);
    // Thirteen slots make twelve steps of 0.07, which run from -0.42 to 0.42 of `end` and so stay
    // on the shield.
    pipe += Box({0.02f, 0.04f, 0.022f})
                .Move({x + 0.05f, sill.y, -0.42f * sill.end})
                .Repeat(13, {0, 0, 0.07f * sill.end})
                .Paint(kGap);
    // Mirror() works on the shape alone, so the left outlet is given by hand with its X negated.
    return {pipe.Mirror(), {outlet, outlet * Vector3(-1, 1, 1)}};
}

// DoorMirror wants a coating and returns a Shape, so a lambda without captures adapts it to the
// `build` pointer.
constexpr PartStyle kMirrors[] = {
    {"door", 300, [](const Hull& hull) { return PartModel{DoorMirror(hull, kPlastic).Mirror()}; }},
    {"towing", 500, Towing},
    {"pods", 900, Pods},
    {"snorkel", 1400, Snorkel},
};

constexpr PartStyle kSliders[] = {
    {"board", 500, Board},
    {"rock-rails", 900, RockRails},
    {"drop-steps", 1100, DropSteps},
    {"side-pipes", 2200, SidePipes},
};

}  // namespace

std::span<const PartStyle> MirrorStyles() {
    return kMirrors;
}

std::span<const PartStyle> SliderStyles() {
    return kSliders;
}

}  // namespace quib
