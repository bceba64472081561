/*
 * Edits an indexed triangle mesh in place; Clip, Slice and Crease take the old mesh out and fill
 * an empty one. Crease works out normals from winding and shared indices, and Inflate and Deform
 * use them, so they belong after it. Clip and Slice give neighbouring triangles separate vertices
 * along a cut, so a later Crease would not smooth across it.
 */
#include "content/modeling/shape.h"

namespace quib {
namespace {

/// Along the triangle's normal, and as long as twice its area.
Vector3 AreaOf(const MeshData& data, size_t firstIndex) {
    const auto corner = [&](int i) { return data.vertices[data.indices[firstIndex + i]].position; };
    return Cross(corner(1) - corner(0), corner(2) - corner(0));
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Normalize(Lerp(a.normal, b.normal, t)),
            Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

}  // namespace

Shape& Shape::operator+=(const Shape& other) {
    const auto first = static_cast<uint32_t>(data.vertices.size());
    data.vertices.insert(data.vertices.end(), other.data.vertices.begin(),
                         other.data.vertices.end());
    for (const uint32_t index : other.data.indices) data.indices.push_back(first + index);
    return *this;
}

Shape& Shape::Place(const Matrix4& placement) {
    data.Append(std::exchange(data, {}), placement);
    return *this;
}

Shape& Shape::Move(Vector3 offset) {
    for (Vertex& vertex : data.vertices) vertex.position += offset;
    return *this;
}

Shape& Shape::Mirror() {
    return RepeatBy(2, Compose(kZero, kIdentity, {-1, 1, 1}));
}

Shape& Shape::RepeatAround(int count, Vector3 axis) {
    return RepeatBy(count, Compose(kZero, AngleAxis(360.0f / count, axis)));
}

Shape& Shape::RepeatBy(int count, const Matrix4& step) {
    // Copied because `data` grows in the loop and would otherwise double on each pass. Copy k is
    // placed by `step` applied k times: a count of 3 with a step of 2 gives 0, 2 and 4.
    const MeshData original = data;
    Matrix4 placement = step;
    for (int i = 1; i < count; ++i, placement = step * placement) data.Append(original, placement);
    return *this;
}

Shape& Shape::Paint(Color color) {
    for (Vertex& vertex : data.vertices) vertex.color = color;
    return *this;
}

Shape& Shape::Paint(const Coating& coating) {
    for (Vertex& vertex : data.vertices) vertex.uv = coating.uv;
    return Paint(coating.color);
}

Shape& Shape::Deform(const std::function<Vector3(Vector3)>& move) {
    constexpr float kProbe = 0.004f;
    for (Vertex& vertex : data.vertices) {
        const Vector3 at = vertex.position;
        const auto moved = [&](Vector3 tangent) {
            return move(at + tangent * kProbe) - move(at - tangent * kProbe);
        };
        // Two tangents span the surface, and the cross product of what they become is the new
        // normal. A nearly upright normal needs kRight, as its product with kUp would all but
        // vanish.
        const Vector3 across =
            Normalize(Cross(std::abs(vertex.normal.y) < 0.9f ? kUp : kRight, vertex.normal));
        // Each difference is about two probes long, so the product is near 6.4e-5; the division
        // brings it to about 4 before it is normalised.
        vertex.normal =
            Normalize(Cross(moved(across), moved(Cross(vertex.normal, across))) / Square(kProbe));
        vertex.position = move(at);
    }
    return *this;
}

Shape& Shape::Inflate(float distance) {
    for (Vertex& vertex : data.vertices) vertex.position += vertex.normal * distance;
    return *this;
}

Shape& Shape::Clip(Vector3 point, Vector3 keep) {
    constexpr uint32_t kUnused = ~0u;
    const MeshData whole = std::exchange(data, {});
    // Records where each old vertex went, so that triangles go on sharing it.
    std::vector<uint32_t> places(whole.vertices.size(), kUnused), polygon;
    const auto depth = [&](uint32_t index) {
        return Dot(whole.vertices[index].position - point, keep);
    };
    const auto add = [&](const Vertex& vertex) {
        data.vertices.push_back(vertex);
        return static_cast<uint32_t>(data.vertices.size() - 1);
    };
    for (size_t first = 0; first < whole.indices.size(); first += 3) {
        polygon.clear();
        for (int i = 0; i < 3; ++i) {
            const uint32_t from = whole.indices[first + i], to = whole.indices[first + (i + 1) % 3];
            if (depth(from) >= 0) {
                if (places[from] == kUnused) places[from] = add(whole.vertices[from]);
                polygon.push_back(places[from]);
            }
            // Strictly below zero, so a corner on the plane is kept once and makes no second
            // point. Depths of 1, 1 and -1 give two corners and two cuts halfway along their
            // edges: four points, hence two triangles.
            if (depth(from) * depth(to) < 0) {
                polygon.push_back(add(Between(whole.vertices[from], whole.vertices[to],
                                              InverseLerp(depth(from), depth(to), 0))));
            }
        }
        for (size_t i = 2; i < polygon.size(); ++i)
            data.indices.insert(data.indices.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }
    return *this;
}

Shape& Shape::ClipTo(const Outline& convex, Axis axis) {
    const float sense = Sign(SignedArea(convex));
    for (size_t i = 0; i < convex.size(); ++i) {
        const Vector2 edge = Normalize(convex[(i + 1) % convex.size()] - convex[i]);
        // The inside of an anticlockwise outline is left of each edge: (1, 0) gives (0, 1).
        // `sense` turns this round for a clockwise one.
        Clip(Lift(convex[i], axis, 0), Lift(sense * Vector2(-edge.y, edge.x), axis, 0));
    }
    return *this;
}

Shape& Shape::Slice(Axis axis, float spacing) {
    const Vector3 along = Lift(Vector2(), axis, 1);
    Bounds bounds;
    for (const Vertex& vertex : data.vertices) bounds.Enclose(vertex.position);
    if (bounds.IsEmpty()) return *this;

    Shape rest = std::exchange(*this, {});
    // Starts at the first multiple above the lower bound, so no empty piece is split off. Between
    // 0.3 and 1.1 with a spacing of 0.5, the cuts fall at 0.5 and 1.
    for (int cut = FloorToInt(Dot(bounds.min, along) / spacing) + 1;
         cut * spacing < Dot(bounds.max, along); ++cut) {
        *this += Shape(rest).Clip(along * (cut * spacing), -along);
        rest.Clip(along * (cut * spacing), along);
    }
    return *this += rest;
}

Shape& Shape::Crease(float angle) {
    constexpr float kNoArea = 1e-9f;
    const MeshData old = std::exchange(data, {});
    // The slack lets faces in one plane pass as equal at 0 degrees despite rounding.
    const float minCosine = std::cos(angle * kDegToRad) - 1e-4f;

    std::vector<Vector4> faces;  // Normal and area.
    std::vector<uint32_t> corners;
    for (uint32_t first = 0; first < old.indices.size(); first += 3) {
        const Vector3 area = AreaOf(old, first);
        faces.emplace_back(area / std::max(Length(area), kNoArea), Length(area));
        // Triangles without area, as at the poles of a sphere, are dropped here, but keep their
        // entry in `faces` so that corner / 3 still finds the right one.
        if (Length(area) > kNoArea) corners.insert(corners.end(), {first, first + 1, first + 2});
    }
    std::vector<uint32_t> byVertex = corners, newIndices(old.indices.size());
    std::ranges::sort(byVertex, {},
                      [&](uint32_t corner) { return std::pair(old.indices[corner], corner); });

    for (auto begin = byVertex.begin(), end = begin; begin != byVertex.end(); begin = end) {
        Vertex vertex = old.vertices[old.indices[*begin]];
        end = std::find_if(begin, byVertex.end(), [&](uint32_t corner) {
            return old.indices[corner] != old.indices[*begin];
        });
        const size_t firstCopy = data.vertices.size();
        for (auto corner = begin; corner != end; ++corner) {
            Vector3 sum = kZero;
            for (auto other = begin; other != end; ++other) {
                const Vector4 face = faces[*other / 3];
                // A corner's own face passes, so the sum is not zero. The weight is the area: a
                // bevel of 0.01 at 45 degrees to a face of 1 tilts the normal by only 0.4 degrees.
                if (Dot(Vector3(face), Vector3(faces[*corner / 3])) >= minCosine)
                    sum += Vector3(face) * face.w;
            }
            vertex.normal = glm::normalize(sum);
            // Exact equality is enough, since corners that accept the same faces add them in the
            // same order.
            const auto copy =
                std::ranges::find(data.vertices.begin() + firstCopy, data.vertices.end(),
                                  vertex.normal, &Vertex::normal);
            // Must come before the push, which can invalidate `copy`. When nothing is found, the
            // end position is the index the new vertex will get.
            newIndices[*corner] = static_cast<uint32_t>(copy - data.vertices.begin());
            if (copy == data.vertices.end()) data.vertices.push_back(vertex);
        }
    }
    for (const uint32_t corner : corners) data.indices.push_back(newIndices[corner]);
    return *this;
}

Shape& Shape::Flip() {
    for (Vertex& vertex : data.vertices) vertex.normal = -vertex.normal;
    // Reverses the winding of each triangle, and their order too: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
    std::ranges::reverse(data.indices);
    return *this;
}

Shape& Shape::Face(Vector3 direction) {
    return FaceAlong([=](Vector3) { return direction; });
}

Shape& Shape::FaceAwayFrom(Vector3 point) {
    return FaceAlong([=](Vector3 at) { return at - point; });
}

// Triangles vote by their area. On a closed solid FaceAwayFrom adds up to six times the signed
// volume whichever point is given, so 6 for a unit cube facing outwards; Face adds up to about
// zero there and suits open surfaces.
Shape& Shape::FaceAlong(const std::function<Vector3(Vector3)>& outwards) {
    float agreement = 0;
    for (size_t first = 0; first < data.indices.size(); first += 3) {
        agreement +=
            Dot(AreaOf(data, first), outwards(data.vertices[data.indices[first]].position));
    }
    return agreement < 0 ? Flip() : *this;
}

}  // namespace quib
