/*
 * Joins and measures triangle lists, whose index counts must be multiples of three. Edit marks the
 * bounds and the device's copy as stale, and GetBounds measures again only when next asked.
 */
#include "platform/render/mesh.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace quib {

void MeshData::Append(const MeshData& other, const Matrix4& placement) {
    const auto first = static_cast<uint32_t>(vertices.size());
    // Under uneven scaling, the inverse transpose keeps normals at right angles to their surface,
    // which the placement itself would not.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(placement));
    for (Vertex vertex : other.vertices) {
        vertex.position = TransformPoint(placement, vertex.position);
        vertex.normal = Normalize(normalMatrix * vertex.normal);
        vertices.push_back(vertex);
    }
    // Mirroring reverses the winding, so the last two corners swap: 0, 1, 2 becomes 0, 2, 1.
    const bool isMirrored = glm::determinant(normalMatrix) < 0;
    for (auto at = other.indices.begin(); at != other.indices.end(); at += 3) {
        indices.insert(indices.end(), {first + at[0], first + at[isMirrored ? 2 : 1],
                                       first + at[isMirrored ? 1 : 2]});
    }
}

void MeshData::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = kZero;
    for (auto at = indices.begin(); at != indices.end(); at += 3) {
        Vertex &a = vertices[at[0]], &b = vertices[at[1]], &c = vertices[at[2]];
        // Its length is twice the triangle's area, so larger triangles weigh more in the shared
        // normal.
        const Vector3 area = Cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += area;
    }
    for (Vertex& vertex : vertices) {
        // Unused vertices and cancelling triangles leave zero, which cannot be normalized.
        vertex.normal = vertex.normal == kZero ? kUp : glm::normalize(vertex.normal);
    }
}

std::vector<Vector3> MeshData::Positions() const {
    std::vector<Vector3> positions(vertices.size());
    std::ranges::transform(vertices, positions.begin(), &Vertex::position);
    return positions;
}

MeshData& Mesh::Edit() {
    areBoundsStale = copy.isStale = true;
    return data;
}

const Bounds& Mesh::GetBounds() const {
    // The flag is cleared even when the bounds are fixed.
    if (std::exchange(areBoundsStale, false) && !areBoundsFixed) {
        bounds = {};
        for (const Vertex& vertex : data.vertices) bounds.Enclose(vertex.position);
    }
    return bounds;
}

}  // namespace quib
