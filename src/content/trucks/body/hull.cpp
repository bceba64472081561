/*
 * Forms a truck's body from columns that run around its right half, from the middle of the tail to
 * the middle of the nose. The constructor computes the lower edge, the columns, the wall and the
 * bonnet once; Build adds floor and bulkheads, and the decal methods cut their pieces from the
 * stored wall and bonnet. Shapes are first laid out straight, then Swell widens the sides and Bend
 * shapes the nose. The wall is kept as a right half, the bonnet as a whole.
 */
#include "content/trucks/body/hull.h"

namespace quib {
namespace {

constexpr float kRimWidth = 0.04f;  // The flat top of the wall, inside its shoulder.
constexpr float kPanelThickness = 0.03f;
constexpr float kBonnetOverlap = 0.07f;  // How far it reaches under the windscreen.
constexpr float kCrown = 0.028f;
constexpr float kBulge = 0.022f;  // The raised middle of the bonnet.
constexpr int kCurveSteps = 4;

constexpr Coating kBedLiner = Coat(0x484a4e, 0.3f);
constexpr Coating kCarpet = Indoors(Coat(0x4c4947, 0.1f));

}  // namespace

// Later members are computed from earlier ones: Columns reads lowerEdge, while Wall and Bonnet
// read both. C++ initializes members in the order of their declaration, so the class has to
// declare them in this order.
Hull::Hull(BodyDesign bodyDesign)
    : design(std::move(bodyDesign)),
      lowerEdge(LowerEdge()),
      columns(Columns()),
      wall(Wall()),
      bonnet(Bonnet()) {}

Shape Hull::Build() const {
    const CabDesign& cab = design.cab;
    // Without a bed the dividing plane moves to the tail, so the carpet covers the whole well.
    const Vector3 cabBack(0, 0, design.HasBed() ? cab.back : design.Tail());
    Shape well = Well().Clip({0, 0, cab.front}, -kForward);
    Shape half = wall;
    // Clip changes the shape it is called on, hence the copy: the front part is cut from it and
    // the bed from the original.
    half += Shape(well).Clip(cabBack, kForward).Paint(kCarpet);
    half += well.Clip(cabBack, -kForward).Paint(kBedLiner);
    half += Underside().Paint(kUnderseal);
    // The bonnet is already whole and must stay out of the mirroring.
    half.Mirror() += bonnet;

    // A middle block between the wheel housings, and a mirrored piece on each side that starts
    // above the wheel arch. A negative depth extends it towards the tail.
    const auto bulkhead = [&](float z, float depth) {
        return Block({-Core(z), design.floor, z}, {Core(z), Belt(z) - 0.01f, z + depth}) +=
               Block({Core(z), std::max(design.floor, HeightAt(lowerEdge, z) + kPanelThickness), z},
                     {Side(z, Belt(z)).x - design.shoulder, Belt(z) - 0.01f, z + depth})
                   .Mirror();
    };
    half += bulkhead(cab.front, -0.05f).Paint(kCarpet);
    if (design.HasBed()) {
        // Two layers: body paint towards the bed, then carpet towards the seats.
        half += bulkhead(cab.back, 0.04f).Paint(kBodyPaint);
        half += bulkhead(cab.back + 0.04f, 0.02f).Paint(kCarpet);
    }
    return half;
}

float Hull::HalfWidth() const {
    // The plan holds (z, half width) points and must not be empty.
    return std::ranges::max(design.plan, {}, [](Vector2 point) { return point.y; }).y;
}

// Finds a point on the bonnet's surface for things that stand on it, with the same Crown and Bend
// that shape the bonnet.
Vector3 Hull::Deck(float x, float z) const {
    const float rim = Side(z, Belt(z)).x - design.shoulder - kRimWidth;
    return Bend({x, Belt(z) + Crown(Clamp01(std::abs(x) / rim), z), z});
}

float Hull::Core(float z) const {
    // Half the width left free between the wheels. With a hub at 0.8 and a half width of 0.7, it
    // is the smaller of 0.55 and 0.52.
    return std::min(design.hub - 0.25f, HalfWidth(z) - 0.18f);
}

Outline Hull::Arch(float z) const {
    const ArchDesign& arch = design.arch;
    const float outer = design.chin - 0.03f;
    // The foot towards the cab ends at the sill and the other one 0.03 below the chin, so the two
    // sides swap with the sign of z. Points run towards the nose, as LowerEdge needs.
    return Rounded(Outline{{z - arch.foot, z < 0 ? outer : design.sill},
                           {z - arch.top, arch.height},
                           {z + arch.top, arch.height},
                           {z + arch.foot, z < 0 ? design.sill : outer}},
                   arch.round, 6, Ends::Open);
}

Shape Hull::OnNose(Shape flat) const {
    return std::move(
        flat.Slice(Axis::X, 0.2f).Deform([this](Vector3 point) { return Bend(point); }));
}

Shape Hull::SideDecal(const Outline& convex, float lift) const {
    // Works on a copy of the finished wall, so the decal follows its curves and the stored wall
    // stays whole. It covers the right side only.
    return std::move(Shape(wall).ClipTo(convex, Axis::X).Inflate(lift));
}

Shape Hull::BonnetDecal(const Outline& convex, float lift) const {
    return std::move(Shape(bonnet).ClipTo(convex, Axis::Y).Inflate(lift));
}

Shape Hull::SideSeam(const Outline& line, float width) const {
    Shape seam;
    for (size_t i = 1; i < line.size(); ++i) {
        // Each segment becomes its own quadrangle, because a bent line as a whole would not be
        // convex. Twice the lift puts seams above decals that are raised by kDecalLift.
        const Vector2 from = line[i - 1], to = line[i], along = Normalize(to - from) * (width / 2),
                      across(-along.y, along.x);
        seam += SideDecal({from - across, to - across, to + across, from + across}, 2 * kDecalLift);
    }
    return std::move(seam.Paint(kSeam));
}

Outline Hull::LowerEdge() const {
    // Runs from tail to nose with the rear arch first, so that HeightAt can look up a height by z.
    Outline edge{{design.Tail(), design.chin}};
    for (const float z : {-design.axle, design.axle})
        std::ranges::copy(Arch(z), std::back_inserter(edge));
    edge.emplace_back(design.Nose(), design.chin);
    return edge;
}

std::vector<Hull::Column> Hull::Columns() const {
    const float radius = design.corner;
    // Lists one end from its middle outwards: four columns on the flat face, then a quarter
    // circle. At 90 degrees the arc has reached the side, one radius in from the end.
    const auto around = [&](float end) {
        std::vector<Column> arc;
        const float sense = Sign(end);
        for (const float share : {0.0f, 0.25f, 0.5f, 0.75f})
            arc.push_back({{share * (HalfWidth(end) - radius), end}, {0, sense}});
        for (int step = 0; step <= kCurveSteps; ++step) {
            const float angle = kPi / 2 * step / kCurveSteps;
            const Vector2 outward(std::sin(angle), sense * std::cos(angle));
            const float z = end + radius * (outward.y - sense);
            arc.push_back({{HalfWidth(z) + radius * (outward.x - 1), z}, outward});
        }
        return arc;
    };

    std::vector<float> stations{design.cab.front, design.cab.front - kBonnetOverlap};
    // Collects the places where the outlines bend, so that a column stands on them and the mesh
    // does not cut the corners.
    for (const Outline* line : {&lowerEdge, &design.plan, &design.belt}) {
        for (const Vector2 point : *line) stations.push_back(point.x);
    }
    std::ranges::sort(stations);

    std::vector<Column> all = around(design.Tail());
    for (const float z : stations) {
        // Needs the sorted list. It drops repeated and nearly equal stations: after 0.5, 0.505 is
        // skipped and 0.52 kept. It also keeps stations out of the rounded corners.
        if (z > all.back().foot.y + 0.008f && z < design.Nose() - radius - 0.008f)
            all.push_back({{HalfWidth(z), z}, {1, 0}});
    }
    const std::vector<Column> nose = around(design.Nose());
    // Reversed, so that the columns continue from the side to the middle of the nose.
    all.insert(all.end(), nose.rbegin(), nose.rend());
    return all;
}

Vector3 Hull::Bend(Vector3 point) const {
    const float nose = design.Nose();
    const float nearness = SmoothStep(0, 1, InverseLerp(nose - 0.6f, nose - 0.05f, point.z));
    const float bow = design.face.bow * (1 - Square(point.x / HalfWidth(nose)));
    // Bow pushes the middle forward and rake draws back what lies above the chin. With a bow of
    // 0.05 and a rake of 0.1, a middle point 0.5 above the chin stays in place.
    return point + kForward * (nearness * (bow - design.face.rake * (point.y - design.chin)));
}

Vector3 Hull::Swell(Vector3 point) const {
    // Nothing moves up to half of the half width and the full offset applies from 0.8, so the ends
    // widen only towards their corners.
    const float nearness = InverseLerp(0.5f, 0.8f, point.x / HalfWidth(point.z));
    return point + kRight * (nearness * HeightAt(design.section, point.y));
}

float Hull::Crown(float across, float z) const {
    const float fromNose = Clamp01((design.Nose() - design.shoulder - kRimWidth - z) / 0.3f);
    // Falls to zero at the rim and at the nose, where the bonnet has to meet the wall. In the
    // middle, 0.3 or more behind the front rim, it reaches 0.028 + 0.022 = 0.05.
    return (1 - Square(1 - fromNose)) * (kCrown * (1 - Square(across)) +
                                         SmoothStep(kBulge, 0, InverseLerp(0.42f, 0.56f, across)));
}

Vector3 Hull::Rim(const Column& column) const {
    // The inner edge of the wall's flat top. Bonnet and Well both start from it, so they join the
    // wall. Bend is not applied yet.
    return Swell(column.At(Belt(column.foot.y), design.shoulder + kRimWidth));
}

Shape Hull::Wall() const {
    std::vector<Path> rows;
    for (const Column& column : columns) {
        const float top = Belt(column.foot.y) - design.shoulder;
        // Over the wheels the lower edge can rise above the shoulder; the limit keeps the row from
        // folding over.
        const float bottom = std::min(HeightAt(lowerEdge, column.foot.y), top);
        Path& row = rows.emplace_back(Path{column.At(bottom)});
        for (const Vector2 level : design.section)
            row.push_back(column.At(Clamp(level.x, bottom, top)));
        for (int step = 0; step <= kCurveSteps; ++step) {
            const float angle = kPi / 2 * step / kCurveSteps;
            row.push_back(column.At(top + design.shoulder * std::sin(angle),
                                    design.shoulder * (1 - std::cos(angle))));
        }
        row.push_back(column.At(top + design.shoulder, design.shoulder + kRimWidth));
    }
    return std::move(Sheet(rows)
                         .Face(kRight)
                         .Deform([this](Vector3 point) { return Bend(Swell(point)); })
                         .Paint(kBodyPaint));
}

Shape Hull::Bonnet() const {
    std::vector<Path> rows;
    for (const Column& column : columns) {
        // Lets in the column at kBonnetOverlap behind the cab's front. The slack of 0.014 also
        // admits a neighbour that replaced it, which lies at most 0.008 further back.
        if (column.foot.y < design.cab.front - 1.2f * kBonnetOverlap) continue;
        const Vector3 rim = Rim(column);
        Path& row = rows.emplace_back();
        // The steps are closest around the edge of the bulge, which falls off between 0.42 and
        // 0.56.
        for (const float across : {0.0f, 0.2f, 0.39f, 0.43f, 0.49f, 0.55f, 0.59f, 0.8f, 1.0f}) {
            row.emplace_back(across * rim.x, rim.y + Crown(across, rim.z), rim.z);
        }
        // The first column that faces straight ahead closes the bonnet. The rest lie on the same
        // front line, and this row already reaches the middle.
        if (column.outward.x == 0) break;
    }
    return std::move(Sheet(rows)
                         .Face(kUp)
                         .Deform([this](Vector3 point) { return Bend(point); })
                         .Paint(kBodyPaint)
                         .Mirror());
}

Shape Hull::Well() const {
    std::vector<Path> rows;
    for (const Column& column : columns) {
        const Vector3 rim = Rim(column);
        // Lifts the floor over the wheel arch by the panel's thickness. Away from the arches the
        // clamp returns the floor itself: an arch at 0.8 gives 0.83, a sill below the floor gives
        // the floor.
        const float hump = Clamp(HeightAt(lowerEdge, rim.z) + kPanelThickness, design.floor, rim.y);
        // The smaller value wins near the middle of the ends, where the rim is narrower than the
        // core; otherwise the row would double back.
        const float core = std::min(rim.x, Core(rim.z) - kPanelThickness);
        rows.push_back({rim,
                        {rim.x, hump, rim.z},
                        {core, hump, rim.z},
                        {core, design.floor, rim.z},
                        {0, design.floor, rim.z}});
    }
    return std::move(Sheet(rows).Face(kUp));
}

Shape Hull::Underside() const {
    std::vector<Path> rows;
    for (const Column& column : columns) {
        // Swell and Bend are applied as in Wall, so the underside meets the wall's lower edge.
        const Vector3 edge = Swell(column.At(HeightAt(lowerEdge, column.foot.y)));
        // Core and pan lie kPanelThickness outside those of Well, which gives the floor its
        // thickness.
        const float core = std::min(edge.x, Core(edge.z)), pan = design.floor - kPanelThickness;
        rows.push_back({edge, {core, edge.y, edge.z}, {core, pan, edge.z}, {0, pan, edge.z}});
    }
    return std::move(Sheet(rows).Face(-kUp).Deform([this](Vector3 point) { return Bend(point); }));
}

}  // namespace quib
