/*
 * Builds meshes from rings of points: figures are lifted or carried into space as rows, Grid
 * stitches neighbouring rows into quads, and Solid closes both ends. Solids between two points are
 * made along Z and then turned into place by Aim. Solid settles which side faces out before it
 * calls Crease, which takes the normals from the winding. Sheets and polygons have no such step,
 * so the order of their points decides which side is seen.
 */
#include "content/modeling/primitives.h"

namespace quib {
namespace {

// In degrees between face normals. The edges of an 8-sided cylinder turn 45 degrees and are shaded
// smooth; those of a 7-sided one turn 51.4 and show as facets.
constexpr float kCreaseAngle = 50;
/// Tubes are round however few sides they have.
constexpr float kTubeCreaseAngle = 80;

/// Without normals.
Shape Grid(const std::vector<Path>& rows, Ends ends) {
    Shape grid;
    const auto width = static_cast<uint32_t>(rows.at(0).size());
    for (const Path& row : rows) {
        for (uint32_t i = 0; i < width; ++i) grid.data.vertices.push_back({row.at(i)});
    }
    // Stops before the last row, so a single row gives vertices but no triangles, as Polygon
    // needs.
    for (uint32_t start = 0; start + width < grid.data.vertices.size(); start += width) {
        for (uint32_t i = 0; i + (ends == Ends::Open) < width; ++i) {
            // The remainder joins the last point to the first: in a ring of 4, i = 3 pairs points
            // 3 and 0.
            const uint32_t a = start + i, b = start + (i + 1) % width;
            grid.data.indices.insert(grid.data.indices.end(),
                                     {a, b, b + width, a, b + width, a + width});
        }
    }
    return grid;
}

std::vector<uint32_t> TriangulateRing(const Path& ring) {
    Vector3 normal = kZero;
    for (size_t i = 2; i < ring.size(); ++i)
        normal += Cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    // A ring drawn together into one point, such as the tip of a cone, has no normal and needs no
    // cap.
    if (normal == kZero) return {};
    const Quaternion toPlane = FromToRotation(glm::normalize(normal), kForward);
    Outline flat;
    for (const Vector3 point : ring) flat.emplace_back(toPlane * (point - ring[0]));
    return Triangulate(flat);
}

Shape Solid(const std::vector<Path>& rings, float creaseAngle) {
    Shape solid = Grid(rings, Ends::Joined);
    std::vector<uint32_t>& indices = solid.data.indices;
    const std::vector<uint32_t> start = TriangulateRing(rings.front());
    // The start cap looks against the run of the rings and the end cap along it, so one is
    // reversed. All triangles then agree, and a single flip can turn the whole solid outwards.
    indices.insert(indices.end(), start.rbegin(), start.rend());
    const auto lastRing = static_cast<uint32_t>(solid.data.vertices.size() - rings.back().size());
    for (const uint32_t index : TriangulateRing(rings.back())) indices.push_back(lastRing + index);
    return std::move(solid.FaceAwayFrom(rings[0][0]).Crease(creaseAngle));
}

std::vector<Path> RingsAlong(const Outline& section, const Path& path) {
    std::vector<Path> rings;
    Quaternion frame = LookRotation(path.at(1) - path[0]);
    for (size_t i = 0; i < path.size(); ++i) {
        const Vector3 in = Normalize(path[i] - path[i > 0 ? i - 1 : i]);
        const Vector3 out = Normalize(path[std::min(i + 1, path.size() - 1)] - path[i]);
        // Turns the last frame by the smallest rotation to the direction halfway between the two
        // legs, so no twist builds up. At either end one leg is a zero vector, which relies on
        // Normalize leaving it zero.
        frame = FromToRotation(frame * kForward, in + out) * frame;
        Path& ring = rings.emplace_back();
        for (const Vector2 point : section) ring.push_back(path[i] + frame * Vector3(point, 0));
    }
    return rings;
}

/// Takes a shape that runs along Z from the origin to where it belongs.
Shape Aim(Shape shape, Vector3 from, Vector3 to) {
    return std::move(shape.Place(Compose(from, LookRotation(to - from))));
}

}  // namespace

Shape Sheet(const std::vector<Path>& rows, Ends ends) {
    return std::move(Grid(rows, ends).Crease(kCreaseAngle));
}

Shape Polygon(const Path& ring) {
    Shape polygon = Grid({ring}, Ends::Open);
    polygon.data.indices = TriangulateRing(ring);
    return std::move(polygon.Crease(kCreaseAngle));
}

Shape Lathe(const Outline& profile, Axis axis, int sides) {
    std::vector<Path> rings;
    for (const Vector2 point : profile)
        rings.push_back(Lift(Circle({}, point.x, sides), axis, point.y));
    Shape lathe = Sheet(rings, Ends::Joined);
    // Lifting along X or Y mirrors a figure.
    return axis == Axis::Z ? lathe : lathe.Flip();
}

Shape Loft(const std::vector<Path>& rings) {
    return Solid(rings, kCreaseAngle);
}

Shape Extrude(const Outline& outline, Axis axis, float from, float to, float bevel) {
    if (bevel == 0) return Loft({Lift(outline, axis, from), Lift(outline, axis, to)});
    const Outline face = Inset(outline, bevel);
    // Signed, so the rings stay in order when `to` is below `from`: from 1 to 0 with a bevel of
    // 0.1 they lie at 1, 0.9, 0.1 and 0.
    const float step = bevel * Sign(to - from);
    return Loft({Lift(face, axis, from), Lift(outline, axis, from + step),
                 Lift(outline, axis, to - step), Lift(face, axis, to)});
}

Shape Box(Vector3 size, float bevel) {
    const Vector3 half = size / 2.0f;
    const Outline section = Rectangle(-half, half);
    if (bevel == 0) return Extrude(section, Axis::Z, -half.z, half.z);
    // At this limit a chamfered side of a 2 by 2 section keeps 2 - 1.2 = 0.8, and the inset of the
    // end face takes another 0.5, so no edge shrinks to nothing.
    bevel = std::min({bevel, 0.6f * half.x, 0.6f * half.y, 0.6f * half.z});
    return Extrude(Rounded(section, bevel, 1), Axis::Z, -half.z, half.z, bevel);
}

Shape Block(Vector3 corner, Vector3 opposite, float bevel) {
    return std::move(Box(glm::abs(opposite - corner), bevel).Move((corner + opposite) / 2.0f));
}

Shape Beam(Vector3 from, Vector3 to, Vector2 section, float bevel) {
    return Aim(Box({section, Distance(from, to)}, bevel), (from + to) / 2.0f, to);
}

Shape Cylinder(Vector3 from, Vector3 to, float radius, int sides, float bevel) {
    return Aim(Extrude(Circle({}, radius, sides), Axis::Z, 0, Distance(from, to), bevel), from, to);
}

Shape Cone(Vector3 from, Vector3 to, float fromRadius, float toRadius, int sides) {
    return Aim(Loft({Lift(Circle({}, fromRadius, sides), Axis::Z, 0),
                     Lift(Circle({}, toRadius, sides), Axis::Z, Distance(from, to))}),
               from, to);
}

Shape Sphere(Vector3 center, float radius, int sides) {
    const int steps = std::max(sides / 2, 2);
    Outline profile;
    for (int i = 0; i <= steps; ++i)
        profile.push_back(radius * Vector2(std::sin(kPi * i / steps), -std::cos(kPi * i / steps)));
    Shape sphere = Lathe(profile, Axis::Y, sides);
    // Must come before Move, while positions are still measured from the centre. It replaces the
    // creased normals, so even a coarse sphere shades round.
    for (Vertex& vertex : sphere.data.vertices) vertex.normal = vertex.position / radius;
    return std::move(sphere.Move(center));
}

Shape Sweep(const Outline& section, const Path& path) {
    return Loft(RingsAlong(section, path));
}

Shape Tube(const Path& path, float radius, float bend, int sides) {
    // Five sides turn 72 degrees at each edge and still shade smooth; the caps stand at 90 and
    // stay sharp.
    return Solid(RingsAlong(Circle({}, radius, sides), bend > 0 ? Rounded(path, bend) : path),
                 kTubeCreaseAngle);
}

}  // namespace quib
