/*
 * Makes small fittings from a few outlines, lathed profiles and tubes, and hands most of them back
 * painted; Plaque and Bezel leave the paint to the caller. Parts are modelled around the origin or
 * at unit size where that is simpler, then scaled and moved into place. SpotLamp reuses RoundLamp
 * for its front.
 */
#include "content/trucks/body/fittings.h"

namespace quib {

Shape Plaque(Vector2 min, Vector2 max, float round, float back, float front) {
    return Extrude(Rounded(Rectangle(min, max), round, 2), Axis::Z, back, front,
                   std::min(0.005f, round / 3));
}

Shape Bezel(Vector2 min, Vector2 max, float round, float width, float back, float front) {
    const auto ring = [&](float inset, float z) {
        // Corner radii shrink with the inset so that the rings stay concentric, but not below
        // 0.004.
        return Lift(Rounded(Rectangle(min + inset, max - inset), std::max(round - inset, 0.004f)),
                    Axis::Z, z);
    };
    // Gives both edges of the rim a chamfer a quarter of its width. For a width of 0.02 the flat
    // front runs from 0.005 to 0.015. It works whichever of `front` and `back` is greater.
    const float nearlyFront = MoveTowards(front, back, width / 4);
    return std::move(
        Sheet({ring(0, back), ring(0, nearlyFront), ring(width / 4, front),
               ring(width * 0.75f, front), ring(width, nearlyFront), ring(width, back)},
              Ends::Joined)
            .Face(kForward * (front - back)));
}

Shape RoundLamp(Vector3 center, float radius, const Coating& lens) {
    // Profiles are (radius, z) in units of the lamp's radius. Each part begins where the one
    // before ends, so chrome, rim and lens close without gaps. At a radius of 0.1 the lens reaches
    // 0.037 in front of the center.
    Shape lamp =
        Lathe({{1, -0.3f}, {1, 0.2f}, {0.92f, 0.3f}, {0.82f, 0.2f}}, Axis::Z, 14).Paint(kChrome);
    Coating rim = lens;
    rim.color = lens.color.Scaled(0.72f);
    lamp += Lathe({{0.82f, 0.2f}, {0.58f, 0.3f}}, Axis::Z, 14).Paint(rim);
    lamp += Lathe({{0.58f, 0.3f}, {0, 0.37f}}, Axis::Z, 14).Paint(lens);
    return std::move(lamp.Scale(Vector3(radius)).Move(center));
}

Shape SpotLamp(Vector3 foot, float radius, const Coating& lens) {
    const Vector3 center = foot + kUp * (radius + 0.02f);
    // The lip of the bowl is 1.04 radii wide, just enough to enclose the lamp's own rim of 1.
    Shape housing = Lathe({{0, -1}, {0.6f, -0.85f}, {1.02f, -0.3f}, {1.04f, 0.1f}}, Axis::Z, 14)
                        .Scale(Vector3(radius))
                        .Move(center);
    // The stalk begins 0.01 below the foot, to sink into what carries it, and is set back to meet
    // the bowl behind the lens.
    housing += Cylinder(foot - kUp * 0.01f, center, 0.014f, 5).Move({0, 0, -0.3f * radius});
    return housing.Paint(kPlastic) += RoundLamp(center, radius, lens);
}

Shape LightBar(Vector3 center, float width) {
    constexpr float kPitch = 0.075f;
    // Rounds down so that the lenses fit: a width of 0.6 gives 7, the first at -0.225. Below 0.105
    // there is no room for one.
    const int count = FloorToInt((width - 0.03f) / kPitch);
    Shape bar = Box({width, 0.08f, 0.07f}, 0.012f).Paint(kPlastic);
    bar += Box({0.058f, 0.046f, 0.01f})
               .Move({-kPitch * (count - 1) / 2, 0, 0.035f})
               .Repeat(count, {kPitch, 0, 0})
               .Paint(kClearLens);
    return std::move(bar.Move(center));
}

Shape Shackle(Vector3 pin) {
    Shape shackle = Tube({{-0.022f, 0.01f, 0},
                          {-0.038f, -0.08f, 0.015f},
                          {0.038f, -0.08f, 0.015f},
                          {0.022f, 0.01f, 0}},
                         0.011f, 0.035f, 6)
                        .Paint(kSafetyRed);
    // The lug is 0.013 wide to either side and the ring's ends reach in to 0.011, so they overlap.
    shackle += Box({0.026f, 0.05f, 0.06f}, 0.008f).Move({0, 0, -0.01f}).Paint(kSteel);
    return std::move(shackle.Move(pin));
}

Shape FuelCan(const Coating& coating) {
    Shape can = Extrude(
        Rounded(Outline{{-0.15f, 0}, {0.15f, 0}, {0.15f, 0.34f}, {0.09f, 0.4f}, {-0.15f, 0.38f}},
                0.03f, 1),
        Axis::Z, -0.065f, 0.065f, 0.012f);
    // A diagonal and its mirror image form the cross. It is deeper than the can, 0.144 against
    // 0.13, and so stands out on both broad sides.
    can += Beam({-0.1f, 0.06f, 0}, {0.1f, 0.3f, 0}, {0.144f, 0.026f}, 0.007f).Mirror();
    can += Tube({{-0.12f, 0.37f, 0}, {-0.11f, 0.43f, 0}, {0.04f, 0.43f, 0}, {0.05f, 0.38f, 0}},
                0.012f, 0, 5);
    return can.Paint(coating) +=
           Cylinder({0.11f, 0.35f, 0}, {0.14f, 0.4f, 0}, 0.026f, 8).Paint(kPlastic);
}

}  // namespace quib
