/*
 * Derives the driver's position from the cab's cowl and models the seats, dashboard and console
 * around it. The constructor settles the four points, then Build passes the finished Interior to
 * Dashboard and Console, which read hip and revCounter from it. The steering wheel and the rev
 * counter's needle come from static functions and are built about the origin, so that a caller can
 * turn them before placing them. Forward is +Z, so what faces the driver points towards -Z.
 */
#include "content/trucks/body/interior.h"

#include "content/trucks/body/cab.h"
#include "content/trucks/body/fittings.h"

namespace quib {
namespace {

constexpr float kEyeAboveHip = 0.6f;
// Shared by the constructor and Dashboard, so that the steering wheel and rev counter follow the
// face of the dashboard.
constexpr float kDashDepth = 0.32f;

constexpr Coating kDash = Indoors(Coat(0x45474d, 0.15f));
constexpr Coating kDark = Indoors(Coat(0x2a2b2f, 0.25f));
constexpr Coating kLeather = Indoors(Coat(0xa9713f, 0.35f));
constexpr Coating kBolster = Indoors(Coat(0x46423f, 0.3f));
constexpr Coating kBright = Indoors(kChrome);
constexpr Coating kMarking = Indoors(Coat(0xe8f0f2, 0, CoatKind::Lamp));

/// With the sitter's hip at the origin.
Shape Seat() {
    Shape back = Block({-0.15f, 0, -0.1f}, {0.15f, 0.5f, 0}, 0.03f).Paint(kLeather);
    back += Block({0.14f, 0, -0.11f}, {0.23f, 0.47f, 0.035f}, 0.035f).Mirror().Paint(kBolster);
    back += Block({-0.11f, 0.52f, -0.09f}, {0.11f, 0.67f, 0}, 0.035f).Paint(kBolster);
    // The backrest is modelled upright and leant as one piece; the cushion joins afterwards and so
    // stays level.
    Shape seat = back.Turn({-10, 0, 0}).Move({0, -0.06f, -0.08f});
    seat += Block({-0.15f, -0.2f, -0.14f}, {0.15f, -0.06f, 0.34f}, 0.03f).Paint(kLeather);
    return seat +=
           Block({0.14f, -0.24f, -0.16f}, {0.23f, -0.03f, 0.33f}, 0.035f).Mirror().Paint(kBolster);
}

/// Facing backwards from the origin.
constexpr float kMainGaugeRadius = 0.052f;

/// For a gauge of radius 1, pointing up.
Shape Needle() {
    return std::move(
        Block({-0.04f, -0.15f, -0.18f}, {0.04f, 0.75f, -0.14f}).Paint(Indoors(kAmberLens)));
}

/// Without a reading it has no needle.
Shape Gauge(float radius, std::optional<float> reading) {
    // Depths are layered towards the viewer: dial at -0.1, marks at -0.13, needle from -0.14 to
    // -0.18, rim out to -0.2. Out of that order, the needle would cut into the marks or stand out
    // of the rim.
    Shape gauge = Lathe({{1, -0.15f}, {1.14f, -0.2f}, {1.14f, 0.1f}}, Axis::Z, 16).Paint(kBright);
    gauge += Polygon(Lift(Circle({}, 1.05f), Axis::Z, -0.1f)).Face(-kForward).Paint(Indoors(kGap));
    // Nine marks, 30 degrees apart, span -120 to 120, which is kGaugeSweep; the two have to change
    // together.
    for (int mark = -4; mark <= 4; ++mark)
        gauge += Polygon(Lift(Rectangle({-0.035f, 0.66f}, {0.035f, 0.9f}), Axis::Z, -0.13f))
                     .Face(-kForward)
                     .Turn({0, 0, 30.0f * mark})
                     .Paint(kMarking);
    // A reading of 0 turns the needle to +120 degrees, 0.5 leaves it upright, and 0.15 gives 240 *
    // 0.35 = 84.
    if (reading) gauge += Needle().Turn({0, 0, Interior::kGaugeSweep * (0.5f - *reading)});
    return std::move(gauge.Scale(Vector3(radius)));
}

Shape Vent(Vector3 center) {
    Shape vent =
        Bezel({-0.06f, -0.032f}, {0.06f, 0.032f}, 0.015f, 0.008f, 0.01f, -0.012f).Paint(kBright);
    vent += Box({0.11f, 0.056f, 0.008f}).Paint(Indoors(kGap));
    return std::move(
        (vent +=
         Box({0.11f, 0.005f, 0.016f}).Move({0, -0.014f, 0}).Repeat(3, {0, 0.014f, 0}).Paint(kDash))
            .Move(center));
}

Shape Dashboard(const Hull& hull, const Interior& interior) {
    const CabLevel cowl = CabLevel::At(hull, 0);
    // Fits the narrower of cab and hull: with a cowl half of 0.8 and a hull half width of 0.85, it
    // is min(0.8, 0.77) - 0.035 = 0.735.
    const float half = std::min(cowl.half, hull.HalfWidth(cowl.front) - 0.08f) - 0.035f;
    const float top = cowl.y + 0.08f, face = cowl.front - kDashDepth, driver = interior.hip.x;
    const Outline section{{cowl.front - 0.1f, top - 0.34f},
                          {cowl.front - 0.02f, top - 0.1f},
                          {cowl.front - 0.065f, top},
                          {face - 0.015f, top},
                          {face, top - 0.07f},
                          {face, top - 0.24f}};
    Shape dash =
        Cab::OnScreen(hull, Extrude(Rounded(section, 0.025f, 2), Axis::X, -half, half, 0.005f))
            .Paint(kDash);

    // Everything else sits on a flat panel in front of the bowed dashboard.
    const float panel = face - 0.012f, row = top - 0.125f;
    // Starts 0.1 inside the dashboard, so that no gap opens where the bow curves away from the
    // flat panel.
    dash +=
        Block({0.02f - half, top - 0.2f, face + 0.1f}, {half - 0.02f, top - 0.05f, panel}, 0.012f)
            .Paint(Indoors(kBodyPaint));
    dash += Block({driver - 0.2f, top - 0.12f, face + 0.16f},
                  {driver + 0.2f, top + 0.05f, panel - 0.02f}, 0.03f)
                .Paint(kDark);
    dash += Gauge(kMainGaugeRadius, 0.15f).Move({driver - 0.068f, top - 0.028f, panel - 0.02f});
    // Left without a needle, because RevNeedle supplies a loose one for the same radius.
    dash += Gauge(kMainGaugeRadius, std::nullopt).Move(interior.revCounter);
    dash += Gauge(0.024f, 0.6f).Move({-0.065f, top - 0.085f, panel}).Repeat(3, {0.065f, 0, 0});
    dash += Box({0.024f, 0.03f, 0.02f}, 0.005f)
                .Move({-0.07f, top - 0.16f, panel})
                .Repeat(5, {0.035f, 0, 0})
                .Paint(kDark);
    dash += Vent({half - 0.11f, row, panel}).Mirror();
    return dash += Tube({{0.2f, row, panel},
                         {0.2f, row, panel - 0.05f},
                         {half - 0.22f, row, panel - 0.05f},
                         {half - 0.22f, row, panel}},
                        0.013f, 0.03f, 6)
                       .Paint(kDark);
}

Shape Console(const Hull& hull, const Interior& interior) {
    const float top = interior.hip.y - 0.02f, z = interior.hip.z + 0.42f;
    Shape console = Block({-0.11f, hull.design.floor, interior.hip.z - 0.1f},
                          {0.11f, top, hull.design.cab.front - 0.1f}, 0.03f)
                        .Paint(kDash);
    for (const Vector3 knob : {Vector3(-0.03f, top + 0.22f, z), {0.055f, top + 0.14f, z + 0.05f}}) {
        console += Cylinder({knob.x, top, knob.z + 0.05f}, knob, 0.008f, 6).Paint(kBright);
        console += Sphere(knob, 0.026f, 8).Paint(kDark);
    }
    return console;
}

}  // namespace

Interior::Interior(const Hull& hull) {
    const CabDesign& cab = hull.design.cab;
    const CabLevel cowl = CabLevel::At(hull, 0);
    // A narrow cab moves the driver inwards and a low roof lowers the eye: a cowl.half of 0.7
    // gives x = -0.36, while from 0.74 upwards it stays at -0.4.
    eye = {-std::min(0.4f, cowl.half - 0.34f), std::min(cab.roof - 0.19f, cowl.y + 0.34f),
           cab.seat + 0.12f};
    // Hangs from the eye, so a low roof lowers the seats and the console too.
    hip = {eye.x, eye.y - kEyeAboveHip, cab.seat + 0.08f};
    wheel = {eye.x, cowl.y - 0.015f, cowl.front - kDashDepth - 0.15f};
    // Repeats Dashboard's sums: top - 0.028 is cowl.y + 0.052, and panel - 0.02 is the face less
    // 0.032. Changing one place alone would leave the loose needle off its dial.
    revCounter = {eye.x + 0.068f, cowl.y + 0.052f, cowl.front - kDashDepth - 0.032f};
}

Shape Interior::Build(const Hull& hull) const {
    constexpr float kRowPitch = 0.88f;
    Shape inside = Seat().Move(hip).Mirror().Repeat(hull.design.cab.seatRows, {0, 0, -kRowPitch});
    inside += Dashboard(hull, *this);
    inside += Console(hull, *this);
    // The column reaches 0.25 * cos 22 = 0.23 forward, more than the 0.15 between wheel and
    // dashboard, so its far end is buried.
    return inside += Cylinder(wheel, wheel + Euler(kColumnTilt, 0, 0) * kForward * 0.25f, 0.034f)
                         .Paint(kDark);
}

Shape Interior::RevNeedle() {
    return std::move(Needle().Scale(Vector3(kMainGaugeRadius)));
}

Shape Interior::SteeringWheel() {
    Outline grip = Circle({kWheelRadius, 0}, 0.016f, 8);
    // Closes the profile; without the repeated point the lathe would leave a slit along the grip.
    grip.push_back(grip.front());
    Shape steering = Lathe(grip, Axis::Z, 24);
    steering += Cylinder({0, 0, -0.02f}, {0, 0, 0.04f}, 0.045f, 12, 0.01f);
    steering.Paint(kDark);
    for (const float angle : {-95.0f, 95.0f, 180.0f})
        steering += Beam({0, 0.03f, 0.015f}, {0, kWheelRadius, 0}, {0.036f, 0.008f})
                        .Turn({0, 0, angle})
                        .Paint(kBright);
    steering += Cylinder({0, 0, -0.024f}, kZero, 0.022f).Paint(Indoors(kSafetyRed));
    return steering += Box({0.022f, 0.036f, 0.036f}, 0.009f)
                           .Move({0, kWheelRadius, 0})
                           .Paint(Indoors(kSafetyRed));
}

}  // namespace quib
