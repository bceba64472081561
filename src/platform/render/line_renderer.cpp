/*
 * Rebuilds a strip of two vertices per point for each viewpoint, turned towards the viewer, with
 * normals leaning outwards at its edges.
 */
#include "platform/render/line_renderer.h"

namespace quib {

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds;
    // Padded by the width because the edges stand out by half of it, in a direction that depends
    // on the viewer.
    for (const Vector3& point : points) bounds.Enclose(Bounds::Around(point, Vector3(width)));
    return bounds;
}

Drawing LineRenderer::Draw(const Viewpoint& viewpoint) {
    MeshData& data = ribbon.Edit();
    data.vertices.clear();
    data.indices.clear();
    float length = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // An end point stands in for its missing neighbour.
        const Vector3 before = points[i > 0 ? i - 1 : i];
        const Vector3 after = points[std::min(i + 1, points.size() - 1)];
        const Vector3 toViewer = Normalize(viewpoint.position - points[i]);
        const Vector3 side = Normalize(Cross(toViewer, after - before));
        // World distance runs along the texture: points at 0, 2 and 5 m get 0, 2 and 5.
        length += Distance(before, points[i]);
        for (const float sign : {-1.0f, 1.0f}) {
            data.vertices.push_back({points[i] + side * (sign * width / 2),
                                     Normalize(toViewer + side * sign),
                                     {length, (sign + 1) / 2},
                                     color});
        }
        // For i = 1, v is 2, giving triangles 0, 2, 3 and 0, 3, 1.
        if (const auto v = static_cast<uint32_t>(2 * i); i > 0) {
            data.indices.insert(data.indices.end(), {v - 2, v, v + 1, v - 2, v + 1, v - 1});
        }
    }
    return {&ribbon};
}

}  // namespace quib
