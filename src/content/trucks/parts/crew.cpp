/*
 * Draws the people in the cab and lists them as styles. A head function returns a head around the
 * origin, Person sets it on a seated body placed by Interior, and Driver or RallyCrew wraps the
 * result in a PartModel. All coatings pass through Indoors, including the shirt, which Person
 * expects its caller to have wrapped.
 */
#include "content/trucks/body/interior.h"
#include "content/trucks/parts/part_styles.h"

namespace quib {
namespace {

constexpr float kHeadRadius = 0.098f;
constexpr Coating kSkin = Indoors(Coat(0xd9a078, 0.2f));
constexpr Coating kShades = Indoors(Coat(0x14161a, 1));

// Heads are drawn around the origin. The cab camera sits inside the driver's, which it cannot see
// from within, and whatever is worn on it lies nearer than its near plane.

Shape BareHead() {
    // The nose joins after Scale, so it stays round while the head is stretched.
    Shape head = Sphere(kZero, kHeadRadius).Scale({0.92f, 1.1f, 1}) +=
        Sphere({0, -0.025f, 0.095f}, 0.018f, 6);
    // Each lens is 0.062 wide around x = 0.038, so it starts at 0.007 and the pair leaves a gap of
    // 0.014 over the nose.
    head.Paint(kSkin) +=
        Box({0.062f, 0.038f, 0.03f}, 0.01f).Move({0.038f, 0.01f, 0.08f}).Mirror().Paint(kShades);
    return head;
}

Shape CappedHead() {
    Shape cap = Sphere({0, 0.02f, 0}, kHeadRadius + 0.004f).Clip({0, 0.036f, 0}, kUp);
    cap += Cylinder({0, 0.038f, 0.08f}, {0, 0.048f, 0.08f}, 0.08f);
    return cap.Paint(Indoors(kSafetyRed)) += BareHead();
}

Shape HattedHead() {
    // The profile is (radius, height) and starts and ends at radius 0, which closes the hat. The
    // crown dips from 0.135 at its edge to 0.125 in the middle.
    Shape hat = Lathe({{0, 0.045f},
                       {0.165f, 0.05f},
                       {0.17f, 0.062f},
                       {0.095f, 0.06f},
                       {0.08f, 0.135f},
                       {0, 0.125f}});
    return hat.Paint(Indoors(Coat(0xa98552, 0.1f))) += BareHead();
}

Shape HelmetedHead() {
    // The calls below change a shape in place, so each layer works on its own copy of the shell.
    // Visor and stripe are inflated to sit over it, and stay apart: one ends at y = 0.045, the
    // other starts at 0.05.
    const Shape shell = Sphere(kZero, 0.125f, 16);
    Shape helmet = Shape(shell).Paint(Indoors(Coat(0xf5f5f0, 1)));
    helmet += Shape(shell)
                  .ClipTo(Rectangle({0.02f, -0.035f}, {1, 0.045f}), Axis::X)
                  .Inflate(0.004f)
                  .Paint(kShades);
    return helmet += Shape(shell)
                         .ClipTo(Rectangle({-0.025f, 0.05f}, {0.025f, 1}), Axis::Z)
                         .Inflate(0.002f)
                         .Paint(Indoors(kBodyPaint));
}

/// In the driver's seat, with the hands at `hands` to either side.
Shape Person(const Interior& seat, Shape head, const Coating& shirt, Vector3 hands) {
    // The body is built around x = 0 so that one arm and one leg can be mirrored; the last Move
    // shifts it sideways to the seat.
    const Vector3 hip(0, seat.hip.y, seat.hip.z), neck(0, seat.eye.y - 0.13f, seat.eye.z - 0.09f);
    // Only y and z of `hands` are used; how far apart they are comes from the wheel's radius.
    const Vector3 shoulder = neck + Vector3(0.18f, -0.07f, 0),
                  hand(Interior::kWheelRadius, hands.y, hands.z);
    Shape half = Tube(
        {shoulder, Lerp(shoulder, hand, 0.5f) + Vector3(0.05f, -0.13f, 0), hand - kForward * 0.04f},
        0.042f, 0.08f, 6) += Sphere(shoulder, 0.06f, 8);
    half.Paint(shirt) += Sphere(hand, 0.04f, 8).Paint(Indoors(kPlastic));
    half += Tube({hip + Vector3(0.09f, 0, 0), hip + Vector3(0.12f, 0.06f, 0.42f),
                  hip + Vector3(0.12f, -0.22f, 0.62f)},
                 0.07f, 0.1f, 6)
                .Paint(Indoors(Coat(0x34486b, 0.1f)));
    half.Mirror() +=
        Beam(hip - kUp * 0.04f, neck - kUp * 0.01f, {0.33f, 0.19f}, 0.055f).Paint(shirt);
    half += Cylinder(neck - kUp * 0.02f, neck + kUp * 0.06f, 0.045f, 8).Paint(kSkin);
    // The eye point lies 0.075 ahead of the head's centre, within its radius of 0.098.
    half += head.Move({0, seat.eye.y, seat.eye.z - 0.075f});
    return std::move(half.Move({seat.hip.x, 0, 0}));
}

// Head and shirt are template arguments so that each pairing is a plain function the constexpr
// table can hold.
template <Shape (*Head)(), uint32_t Shirt>
PartModel Driver(const Hull& hull) {
    const Interior seat(hull);
    return {Person(seat, Head(), Indoors(Coat(Shirt, 0.1f)), seat.wheel)};
}

PartModel RallyCrew(const Hull& hull) {
    const Interior seat(hull);
    const Coating suit = Indoors(kBodyPaint);
    // The second person has the hands over the lap instead of on the wheel, and flipping x moves
    // them to the other side of the cab.
    Shape crew =
        Person(seat, HelmetedHead(), suit, seat.hip + Vector3(0, 0.16f, 0.36f)).Scale({-1, 1, 1});
    return {crew += Person(seat, HelmetedHead(), suit, seat.wheel)};
}

constexpr PartStyle kCrews[] = {
    {"cap", 300, Driver<CappedHead, 0x3f6f8f>},
    {"hat", 400, Driver<HattedHead, 0x7d8a55>},
    {"helmet", 600, Driver<HelmetedHead, 0x2b2d33>},
    {"rally-crew", 1200, RallyCrew},
};

}  // namespace

std::span<const PartStyle> CrewStyles() {
    return kCrews;
}

}  // namespace quib
