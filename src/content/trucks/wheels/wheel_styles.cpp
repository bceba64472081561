/*
 * Reads the tyre and rim styles from wheels.json and builds their shapes for a given size. A
 * Casing gives the tyre's cross section, and the lugs, lettering and body of the tyre take their
 * points from it, so they fit together at any size. One pitch of tread or one spoke is made first
 * and then repeated around X; round parts are added after that, so that they are not repeated too.
 * Coatings mark which paint channel a surface takes.
 */
#include "content/trucks/wheels/wheel_styles.h"

#include "content/trucks/coatings.h"

namespace quib {
namespace {

constexpr int kSides = 28;
// Both the tyre's bead and the rim's face use it, which keeps them in one plane.
constexpr float kBeadShare = 0.41f;  // Of the width, to each side.
constexpr Coating kRubber = Coat(0x303133, 0.35f);
constexpr Coating kTread = Coat(0x434446, 0.2f);
constexpr Coating kRingPaint = Coat(0xffffff, 0.9f, CoatKind::PaintR);
constexpr Coating kSpokePaint = Coat(0xffffff, 0.85f, CoatKind::PaintG);
// In the same channel as the spokes, so the barrel changes colour with them and not with the ring.
constexpr Coating kBarrelPaint = Coat(0x999999, 0.6f, CoatKind::PaintG);
constexpr Coating kBoltPaint = Coat(0xffffff, 0.9f, CoatKind::PaintB);

/// `turn` is a share of the full circle.
Vector3 OnWheel(float radius, float x, float turn) {
    // A turn of 0 points up along Y and 0.25 along Z.
    return {x, radius * std::cos(2 * kPi * turn), radius * std::sin(2 * kPi * turn)};
}

/// A tyre's cross section as (radius, x) by the `across` of its lugs.
class Casing {
public:
    Casing(const WheelSize& size, float depth) : size(size), depth(depth) {}

    // Outlines give the drop below the full radius and the share of half the width. With radius
    // 0.5 and depth 0.02, the middle is at 0.5 on a lug and 0.48 between lugs. The sign of
    // `across` picks the side. At 1.5 the lug still stands out from the wall, by 4% of its height
    // and 5% of half the width. The floor keeps falling outwards only while depth plus drop is
    // less than half the wall.
    Vector2 At(float across, bool isOnLug) const {
        const float wall = size.radius - size.rimRadius, half = size.width / 2,
                    drop = std::min(0.03f, 0.15f * wall);
        const Outline radii =
            isOnLug
                ? Outline{{0, 0}, {0.5f, 0.002f}, {0.85f, 0.008f}, {1, drop}, {1.5f, 0.46f * wall}}
                : Outline{{0, depth},
                          {0.5f, depth + 0.002f},
                          {0.85f, depth + 0.01f},
                          {1, depth + drop},
                          {1.5f, 0.5f * wall}};
        const Outline xs = isOnLug ? Outline{{0, 0}, {0.85f, 0.88f}, {1, 1.03f}, {1.5f, 1.05f}}
                                   : Outline{{0, 0}, {0.85f, 0.78f}, {1, 0.9f}, {1.5f, 1}};
        return {size.radius - HeightAt(radii, std::abs(across)),
                Sign(across) * half * HeightAt(xs, std::abs(across))};
    }
    /// On the outer side, from 0 at the rim to 1 where it is widest.
    Vector2 Wall(float share) const {
        const Vector2 bead(size.rimRadius, kBeadShare * size.width), widest = At(1.5f, false);
        // The width eases out towards the widest point, so the wall bulges: halfway up it is at
        // 0.4775 of the width, between 0.41 at the bead and 0.5.
        return {Lerp(bead.x, widest.x, share), Lerp(bead.y, widest.y, 1 - Square(1 - share))};
    }
    Shape Build() const {
        Outline profile{At(0.5f, false), At(0.85f, false), At(1, false),
                        Wall(1),         Wall(0.5f),       Wall(0)};
        // Puts the mirror image in front, in reverse order, to give one line from bead to bead.
        // After i insertions the original point i has moved to 2 * i. The count is fixed
        // beforehand because the profile grows.
        for (size_t i = 0, count = profile.size(); i < count; ++i)
            profile.insert(profile.begin(), profile[2 * i] * Vector2(1, -1));
        return std::move(Lathe(profile, Axis::X, kSides).Paint(kRubber));
    }

private:
    WheelSize size;
    float depth;
};

Shape Lug(const Casing& casing, const Path& stations, int pitches) {
    constexpr float kDraft = 0.035f;  // A lug is narrower on top, by this share of a pitch.
    std::vector<Path> rings;
    for (const Vector3 station : stations) {
        const Vector2 foot = casing.At(station.x, false), top = casing.At(station.x, true);
        // Shares of a pitch become shares of the circle: with 20 pitches, 0.1 to 0.5 runs from
        // 0.005 to 0.025 at the foot and from 0.00675 to 0.02325 on top. A lug must be wider than
        // 0.07 of a pitch, or its top edges cross.
        const float from = station.y / pitches, to = station.z / pitches, draft = kDraft / pitches;
        rings.push_back({OnWheel(foot.x, foot.y, from), OnWheel(top.x, top.y, from + draft),
                         OnWheel(top.x, top.y, to - draft), OnWheel(foot.x, foot.y, to)});
    }
    // A point between opposite corners of the foot, which serves to turn the lug's faces outwards.
    const Vector3 inside = (rings.front()[0] + rings.back()[3]) / 2.0f;
    Shape lug = Sheet(rings).FaceAwayFrom(inside);
    for (const Path& end : {rings.front(), rings.back()}) lug += Polygon(end).FaceAwayFrom(inside);
    return std::move(lug.Paint(kTread));
}

/// Two rows of dashes that read as words, and show that the wheel turns.
Shape Lettering(const Casing& casing, Color color) {
    constexpr float kLetter = 0.024f;
    const Vector2 inner = casing.Wall(0.5f), outer = casing.Wall(0.88f);
    // Lies just outside the wall at the letters' outer edge, where the wall is wider than at their
    // inner edge, so they do not sink into it.
    const float x = outer.y + 0.001f;
    // A slanted dash that spans 0.02 of the circle, which leaves a gap of 0.004 before the next at
    // 0.024.
    Shape letter = Polygon({OnWheel(inner.x, x, 0), OnWheel(outer.x, x, 0.004f),
                            OnWheel(outer.x, x, 0.02f), OnWheel(inner.x, x, 0.016f)})
                       .Face(kRight),
          word;
    // Place 4 is left out as the space between a word of four letters and one of two.
    for (const int place : {0, 1, 2, 3, 5, 6})
        word += Shape(letter).Turn({360 * kLetter * place, 0, 0});
    // The style's own alpha only decides, in TireStyle::Build, whether there is any lettering;
    // here it is replaced.
    return std::move(word.RepeatAround(2, kRight).Paint(color.WithAlpha(0.1f)));
}

Shape Spoke(const RimStyle& style, const WheelSize& size, float sweep) {
    const float face = kBeadShare * size.width, hub = face - style.dish * size.width;
    std::vector<Path> rings;
    for (const float t : {0.0f, 0.55f, 1.0f}) {
        // The spoke rises from the hub in a curve: at t = 0.55 it has covered about 65% of the way
        // out to the face.
        const float radius = size.rimRadius * Lerp(0.3f, 0.97f, t),
                    x = Lerp(hub, face - 0.022f, t * (1.4f - 0.4f * t));
        // Shares are of one spoke's spacing. With 5 spokes and a hubShare of 0.6, half is 0.06, so
        // the spoke fills 0.12 of its 0.2 of the circle. The sweep grows from nothing at the hub.
        const float middle = sweep * t / style.spokes,
                    half = Lerp(style.hubShare, style.rimShare, t) / (2 * style.spokes);
        rings.push_back(
            {OnWheel(radius, x - 0.03f, middle - half), OnWheel(radius, x, middle - 0.92f * half),
             OnWheel(radius, x, middle + 0.92f * half), OnWheel(radius, x - 0.03f, middle + half)});
    }
    return std::move(Sheet(rings).Face(kRight));
}

Shape Bolts(int count, float circle, float x, float radius) {
    return std::move(Cylinder({x, circle, 0}, {x + 1.2f * radius, circle, 0}, radius, 5)
                         .RepeatAround(count, kRight)
                         .Paint(kBoltPaint));
}

}  // namespace

TireStyle TireStyle::Read(const Description& from) {
    TireStyle style{from.Get<std::string>("name"), from.Get<int>("pitches"),
                    from.Get<float>("depth"), from.Get("directional", false),
                    from.Get("lettering", kClear)};
    for (const Description& lug : from["lugs"].Items()) {
        Path& stations = style.lugs.emplace_back();
        for (const Description& station : lug.Items()) stations.push_back(station.As<Vector3>());
        // Lug joins neighbouring stations into a surface and closes the first and last, which
        // takes at least two.
        if (stations.size() < 2) lug.Fail("expected two or more stations");
    }
    return style;
}

Shape TireStyle::Build(const WheelSize& size) const {
    const Casing casing(size, depth);
    Shape pattern;
    for (const Path& lug : lugs) pattern += Lug(casing, lug, pitches);
    // The copy makes the other half of the tread. A directional one is mirrored across X and moved
    // on by half a pitch, 9 degrees with 20 pitches, so the sides alternate. Otherwise X and Z
    // both flip, which is a half turn, and the tread looks the same from either direction.
    pattern += Shape(pattern)
                   .Scale({-1, 1, isDirectional ? 1 : -1})
                   .Turn({(isDirectional ? 180.0f : 0) / pitches, 0, 0});
    Shape tire = pattern.RepeatAround(pitches, kRight) += casing.Build();
    if (lettering.a > 0) tire += Lettering(casing, lettering);
    // The tread is the first to get dirty.
    for (Vertex& vertex : tire.data.vertices)
        vertex.uv.y = 0.3f * InverseLerp(size.radius, size.rimRadius,
                                         std::hypot(vertex.position.y, vertex.position.z));
    return tire;
}

RimStyle RimStyle::Read(const Description& from) {
    // The values follow the order of RimStyle's fields, so the two must be changed together.
    return {from.Get<std::string>("name"), from.Get<int>("spokes"), from.Get<float>("hubShare"),
            from.Get<float>("rimShare"),   from.Get("fork", 0.0f),  from.Get("twist", 0.0f),
            from.Get<float>("dish"),       from.Get("ringBolts", 0)};
}

Shape RimStyle::Build(const WheelSize& size) const {
    // With a width of 0.3 and a dish of 0.2, face is at 0.123, hub at 0.063 and brake at 0.013.
    const float r = size.rimRadius, face = kBeadShare * size.width, hub = face - dish * size.width,
                brake = hub - 0.05f;
    const float ringWidth = ringBolts > 0 ? 0.034f : 0.012f;

    Shape rim = Spoke(*this, size, twist + fork);
    // Both arms start at the same place on the hub. With 5 spokes, no twist and a fork of 0.25
    // they end 18 degrees to each side. Without a fork the second would only cover the first.
    if (fork > 0) rim += Spoke(*this, size, twist - fork);
    rim.RepeatAround(spokes, kRight) += Lathe({{0.42f * r, brake},
                                               {0.42f * r, hub + 0.004f},
                                               {0.36f * r, hub + 0.012f},
                                               {0, hub + 0.012f}},
                                              Axis::X, 12);
    // Paints what the rim holds so far, so it has to come before parts with other coatings are
    // added.
    rim.Paint(kSpokePaint);
    // The lip reaches past the rim radius and so covers the tyre's bead.
    rim += Lathe({{r + 0.022f, face},
                  {r + 0.02f, face + 0.018f},
                  {r + 0.012f, face + 0.024f},
                  {r + 0.02f - ringWidth - 0.01f, face + 0.024f},
                  {r - ringWidth, face + 0.01f},
                  {r - ringWidth, face - 0.01f}},
                 Axis::X, kSides)
               .Paint(kRingPaint);
    rim += Lathe({{r - 0.01f, face}, {0.9f * r, brake}}, Axis::X, kSides).Paint(kBarrelPaint);
    // Closes the view between the spokes at the depth where the barrel ends.
    rim += Lathe({{0.92f * r, brake}, {0, brake}}, Axis::X, 14).Paint(Coat(0x1d1e20, 0.4f));
    rim += Lathe({{0, -0.25f * size.width},
                  {0.7f * r, -0.25f * size.width},
                  {0.72f * r, -0.1f * size.width},
                  {r, -0.1f * size.width},
                  {r + 0.012f, -face - 0.004f}},
                 Axis::X, 14)
               .Paint(Coat(0x4a4c50, 0.4f));
    rim += Cylinder({hub, 0, 0}, {hub + 0.055f, 0, 0}, 0.17f * r, 8, 0.008f).Paint(kRingPaint);
    // They stand on the hub's flat plate, between the cap at 0.17 and the plate's edge at 0.36 of
    // the radius.
    rim += Bolts(6, 0.29f * r, hub + 0.012f, 0.011f);
    // The clamp's flat front runs from 0.024 inside the rim radius to 0.012 outside it, which
    // leaves room for these heads. They start 0.002 below its surface so that no gap shows.
    if (ringBolts > 0) rim += Bolts(ringBolts, r - 0.005f, face + 0.022f, 0.008f);
    // Continues the tyre's scale, which runs from 0 at the tread to 0.3 at the rim radius, so the
    // rim gets dirty after the tyre.
    for (Vertex& vertex : rim.data.vertices) vertex.uv.y = 0.34f;
    return rim;
}

const WheelStyles& WheelStyles::All() {
    // Loaded on the first call and kept until the program ends, so references into it stay valid
    // and later edits to the file are not seen.
    static const WheelStyles kStyles = [] {
        const Description file = Description::Load("wheels.json");
        WheelStyles styles;
        for (const Description& tire : file["tires"].Items())
            styles.tires.push_back(TireStyle::Read(tire));
        for (const Description& rim : file["rims"].Items())
            styles.rims.push_back(RimStyle::Read(rim));
        return styles;
    }();
    return kStyles;
}

}  // namespace quib
