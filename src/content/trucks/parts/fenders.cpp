/*
 * Builds fenders by sweeping a section around the wheel arch and lofting the rings that result.
 * AroundArch does the sweep, each style function supplies its section and trimmings for one wheel,
 * and Pair puts it at the front or rear axle and mirrors it. Sections begin and end at a negative
 * first coordinate, inside the body's side, so that the fender closes against it.
 */
#include "content/trucks/parts/part_styles.h"

namespace quib {
namespace {

/// Carries a section of (out from the side, away from the opening) around the arch at `z`. What
/// stands out is measured from the widest place along the arch, so that it covers the tyre even
/// where the body is narrow.
std::vector<Path> AroundArch(const Hull& hull, float z, const Outline& section,
                             float cut = -kInfinity) {
    Outline arch = hull.Arch(z);
    for (const auto& [end, next] :
         {std::pair(&arch.front(), arch[1]), {&arch.back(), arch.end()[-2]}})
        *end = Lerp(*end, next, InverseLerp(end->y, next.y, cut));
    const float widest = std::max(hull.HalfWidth(arch.front().x), hull.HalfWidth(arch.back().x));
    const float base = std::max(widest, hull.design.hub + 0.1f);

    std::vector<Path> rings;
    for (size_t i = 0; i < arch.size(); ++i) {
        // The direction is taken between both neighbours, or the one there is at an end. Its
        // left-hand normal points away from the opening because the arch runs from the rear foot
        // over the top to the front; reversed, the section would fold into the wheel.
        const Vector2 along =
            Normalize(arch[std::min(i + 1, arch.size() - 1)] - arch[i > 0 ? i - 1 : 0]);
        Path& ring = rings.emplace_back();
        for (const Vector2 point : section) {
            const Vector2 at = arch[i] + Vector2(-along.y, along.x) * point.y;
            // Points that stand out share one base along the arch, while the others follow the
            // body's own side at that spot and so stay tucked in.
            const float x = point.x > 0 ? base + HeightAt(hull.design.section, arch[i].y)
                                        : hull.Side(at.x, at.y).x;
            ring.push_back(Lift(at, Axis::X, x + point.x));
        }
    }
    return rings;
}

Shape Lip(const Hull& hull, float z) {
    return std::move(Loft(AroundArch(hull, z,
                                     {{-0.03f, -0.008f},
                                      {0.04f, -0.008f},
                                      {0.046f, 0.01f},
                                      {0.04f, 0.036f},
                                      {0.016f, 0.06f},
                                      {-0.012f, 0.095f}}))
                         .Paint(kBodyPaint));
}

Shape Flare(const Hull& hull, float z) {
    Shape flare = Loft(AroundArch(hull, z,
                                  {{-0.03f, -0.01f},
                                   {0.115f, -0.014f},
                                   {0.122f, 0},
                                   {0.114f, 0.03f},
                                   {0.03f, 0.06f},
                                   {0.022f, 0.105f},
                                   {-0.02f, 0.112f}}))
                      .Paint(kPlastic);
    constexpr float kPitch = 0.15f;
    // The distance from the start of the current stretch to the next rivet. What is left over
    // carries across corners: with stretches of 0.2, rivets fall at 0.075, then at 0.025 and 0.175
    // of the next, so the spacing stays even along the line.
    float run = kPitch / 2;
    // A section of a single point gives rings of one point each, a line to set the rivets on.
    const std::vector<Path> line = AroundArch(hull, z, {{0.024f, 0.083f}});
    for (size_t i = 1; i < line.size(); ++i) {
        const Vector3 from = line[i - 1][0], to = line[i][0];
        for (; run < Distance(from, to); run += kPitch) {
            const Vector3 rivet = MoveTowards(from, to, run);
            flare += Cone(rivet, rivet + kRight * 0.012f, 0.013f, 0.008f, 6).Paint(kChrome);
        }
        run -= Distance(from, to);
    }
    return flare;
}

Shape Wide(const Hull& hull, float z) {
    // Keeps the fender's top at least 0.05 under the belt line. With 0.15 between arch and belt,
    // reach is 0.1 and the upper part of the section shrinks to match.
    const float reach = std::min(0.2f, hull.Belt(z + 0.3f) - hull.design.arch.height - 0.05f);
    return std::move(Loft(AroundArch(hull, z,
                                     {{-0.03f, -0.01f},
                                      {0.125f, -0.01f},
                                      {0.135f, 0.008f},
                                      {0.13f, 0.3f * reach},
                                      {0.11f, 0.5f * reach},
                                      {0.06f, 0.75f * reach},
                                      {-0.02f, reach}}))
                         .Paint(kBodyPaint));
}

/// A flat sheet, cut short to clear rocks, with a pipe along its edge.
Shape Flat(const Hull& hull, float z) {
    const float cut = hull.design.chin + 0.06f;
    Path edge;
    // The pipe runs along the middle of the sheet's outer edge, 0.012 of its 0.024 thickness, and
    // needs the same cut as the sheet for both to end together.
    for (const Path& ring : AroundArch(hull, z, {{0.15f, 0.012f}}, cut)) edge.push_back(ring[0]);
    Shape fender = Tube(edge, 0.024f).Paint(kTubePaint);
    return fender +=
           Loft(AroundArch(hull, z,
                           {{-0.04f, -0.005f}, {0.15f, 0}, {0.15f, 0.024f}, {-0.04f, 0.045f}}, cut))
               .Paint(kPlastic);
}

Shape WithMudFlap(const Hull& hull, float z) {
    // The first point of the arch is its rear foot, so the flap hangs behind the wheel.
    const Vector2 corner = hull.Arch(z).front();
    const float inner = hull.design.hub - 0.02f, outer = inner + 0.32f;
    Shape flap = Block({inner, -0.2f, corner.x - 0.012f},
                       {outer, corner.y + 0.06f, corner.x + 0.004f}, 0.004f)
                     .Paint(kSafetyRed);
    flap += Block({inner + 0.03f, -0.17f, corner.x - 0.016f},
                  {outer - 0.03f, -0.13f, corner.x + 0.008f})
                .Paint(kChrome);
    return flap += Flare(hull, z);
}

template <Shape (*Draw)(const Hull&, float), int End>
PartModel Pair(const Hull& hull) {
    // `End` is 1 for the front axle and -1 for the rear; as a template argument it leaves a plain
    // function for the table.
    return {Draw(hull, End * hull.design.axle).Mirror()};
}

template <int End>
constexpr PartStyle kFenders[] = {
    {"lip", 300, Pair<Lip, End>},    {"flare", 700, Pair<Flare, End>},
    {"flat", 900, Pair<Flat, End>},  {"flaps", 1000, Pair<WithMudFlap, End>},
    {"wide", 1800, Pair<Wide, End>},
};

}  // namespace

std::span<const PartStyle> FrontFenderStyles() {
    return kFenders<1>;
}

std::span<const PartStyle> RearFenderStyles() {
    return kFenders<-1>;
}

}  // namespace quib
