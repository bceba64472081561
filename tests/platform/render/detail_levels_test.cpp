#include "platform/render/detail_levels.h"

#include "content/modeling/primitives.h"

namespace quib {
namespace {

uint32_t TrianglesOf(const DetailLevel& level) {
    return (level.partBorders.back() - level.partBorders.front()) / 3;
}

// Cuts leave twins of every vertex along them, and the cut-up faces must still simplify.
TEST(DetailLevels, ACutUpFacetedBoxSimplifiesToAFewTriangles) {
    Shape box = Block({-1.2f, 0, -3}, {1.2f, 2.5f, 3}).Paint(Color::Hex(0xc8452f));
    box.Slice(Axis::X, 0.5f).Slice(Axis::Y, 0.5f).Slice(Axis::Z, 0.75f);
    const MeshData mesh = box.ToMesh()->Data();
    const DetailLevels made = DetailLevels::Of(mesh);
    ASSERT_GE(made.levels.size(), 2u);
    EXPECT_GT(TrianglesOf(made.levels[0]), 1000u);
    EXPECT_LT(TrianglesOf(made.levels[1]), 100u);
    EXPECT_LT(made.levels[1].error, 0.01f);

    // The full level looks as the mesh does: its corners have the same normals, and together lie
    // where the mesh's do.
    const auto corners = [&](std::span<const uint32_t> indices) {
        std::vector<std::tuple<float, float, float>> normals;
        Vector3 sum = kZero;
        for (const uint32_t index : indices) {
            const Vertex& vertex = mesh.vertices[index];
            normals.emplace_back(vertex.normal.x, vertex.normal.y, vertex.normal.z);
            sum += vertex.position;
        }
        std::ranges::sort(normals);
        return std::pair(normals, sum);
    };
    const auto [normals, sum] = corners(std::span(made.indices).first(mesh.indices.size()));
    const auto [wereNormals, wasSum] = corners(mesh.indices);
    EXPECT_EQ(normals, wereNormals);
    EXPECT_LT(Distance(sum, wasSum), 1e-4f * static_cast<float>(mesh.indices.size()));
}

// A faceted ball is all seams. Its coarse levels join the facets at their corners, and each corner
// of a coarse triangle keeps the normal of a facet that faces as the triangle does.
TEST(DetailLevels, AFacetedBallGetsCoarseLevelsThatStayLitAsBefore) {
    Shape ball = Sphere(kZero, 1, 24);
    ball.Crease(0);
    const MeshData mesh = ball.ToMesh()->Data();
    const DetailLevels made = DetailLevels::Of(mesh);
    ASSERT_GE(made.levels.size(), 3u);
    EXPECT_LT(TrianglesOf(made.levels.back()), TrianglesOf(made.levels[0]) / 2);
    for (const DetailLevel& level : made.levels) {
        for (uint32_t i = level.partBorders.front(); i < level.partBorders.back(); i += 3) {
            const Vector3 a = mesh.vertices[made.indices[i]].position,
                          b = mesh.vertices[made.indices[i + 1]].position,
                          c = mesh.vertices[made.indices[i + 2]].position;
            const Vector3 area = Cross(b - a, c - a);
            if (Length(area) < 1e-6f) continue;
            const Vector3 face = Normalize(area) * (Dot(a, area) < 0 ? -1.0f : 1.0f);
            for (uint32_t corner = i; corner < i + 3; ++corner)
                EXPECT_GT(Dot(mesh.vertices[made.indices[corner]].normal, face), 0.7f);
        }
    }
}

// Two strips that meet along an edge but hang from different bones must be able to part.
TEST(DetailLevels, VerticesOfDifferentBonesStayApart) {
    MeshData strips;
    for (int bone = 0; bone < 2; ++bone) {
        for (int i = 0; i <= 20; ++i) {
            for (const float side : {0.0f, 1.0f}) {
                const float x = bone == 0 ? -side : side;
                strips.vertices.push_back({{x, 0, i * 0.1f}});
                strips.skin.push_back({{static_cast<float>(bone), 0, 0, 0}});
            }
            if (i == 0) continue;
            const auto at = static_cast<uint32_t>(strips.vertices.size() - 4);
            strips.indices.insert(strips.indices.end(), {at, at + 1, at + 3, at, at + 3, at + 2});
        }
    }
    const DetailLevels made = DetailLevels::Of(strips);
    for (const DetailLevel& level : made.levels) {
        for (uint32_t i = level.partBorders.front(); i < level.partBorders.back(); i += 3) {
            const float bone = strips.skin[made.indices[i]].bones.x;
            EXPECT_EQ(strips.skin[made.indices[i + 1]].bones.x, bone);
            EXPECT_EQ(strips.skin[made.indices[i + 2]].bones.x, bone);
        }
    }
}

}  // namespace
}  // namespace quib
