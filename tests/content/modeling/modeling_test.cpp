/*
 * Builds solids and a decal from the modelling primitives and compares them with figures worked
 * out by hand. A solid passes if its signed volume comes within 2 percent and its stored normals
 * lean the same way as its flat faces. Volume alone would miss bad shading, and normals alone
 * would miss a wrong size.
 */
#include "content/modeling/primitives.h"
#include "support/runtime_test.h"

namespace quib {
namespace {

/// Negative for a solid that is inside out, and wrong for one with a hole, since it is taken about
/// a point far outside.
float Volume(const Shape& shape) {
    float volume = 0;
    for (size_t i = 0; i < shape.data.indices.size(); i += 3) {
        const auto corner = [&](int n) {
            return shape.data.vertices[shape.data.indices[i + n]].position - Vector3(3, 4, 5);
        };
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

// Corners are matched by their place in the index list, since the two shapes may number their
// vertices differently. For unit normals, 0.4 allows about 66 degrees between them.
bool NormalsAgreeWithFaces(const Shape& shape) {
    Shape faceted = shape;
    faceted.Crease(0);
    for (size_t i = 0; i < faceted.data.indices.size(); ++i) {
        const auto normal = [&](const Shape& of) {
            return of.data.vertices[of.data.indices[i]].normal;
        };
        if (Dot(normal(shape), normal(faceted)) < 0.4f) return false;
    }
    return true;
}

TEST(Modeling, SolidsAreClosedAndFaceOutwards) {
    const Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const Outline can{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The ell has an area of 3, so it gives 3 over a length of 1 and 6 from 1 to -1. The tube's
    // path is 3 * 9 = 27 long.
    const std::vector<std::pair<Shape, float>> cases{
        {Box({1, 2, 3}, 0.02f), 6},
        {Extrude(ell, Axis::X, 0, 1), 3},
        {Extrude({ell.rbegin(), ell.rend()}, Axis::Y, 1, -1, 0.01f), 6},
        {Lathe(can, Axis::X, 64), kPi},
        {Lathe(can, Axis::Y, 64), kPi},
        {Lathe(can, Axis::Z, 64), kPi},
        {Sphere(kOne, 1, 64), 4 * kPi / 3},
        {Cylinder(kZero, kUp, 1, 64), kPi},
        {Tube({kZero, {0, 9, 0}, {9, 9, 0}, {9, 9, 9}}, 0.2f, 0.4f, 64), 27 * 0.04f * kPi},
        {Block(kOne, {2, 2, 2}).Mirror().Repeat(2, {0, 3, 0}), 4},
        {Box(kOne).Slice(Axis::X, 0.2f).Deform([](Vector3 p) { return p + kUp * Square(p.x); }), 1},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& [shape, volume] = cases[i];
        EXPECT_NEAR(Volume(shape), volume, 0.02f * volume) << "case " << i;
        EXPECT_TRUE(NormalsAgreeWithFaces(shape)) << "case " << i;
    }
}

TEST(Modeling, ADecalCoversJustWhatItsOutlineShows) {
    const Shape decal = Sphere(kZero, 1, 32)
                            .Clip(kZero, kRight)
                            .ClipTo(Rectangle({0.1f, 0}, {0.3f, 0.5f}), Axis::X)
                            .Inflate(0.001f);
    const Bounds bounds = decal.ToMesh()->GetBounds();
    // On a unit sphere x is sqrt(1 - 0.09 - 0.25) = 0.81 at the rectangle's far corner and sqrt(1
    // - 0.01) = 0.995 at its near one.
    EXPECT_THAT(bounds.min, IsNear(Vector3(0.81f, 0, 0.1f), 0.01f));
    EXPECT_THAT(bounds.max, IsNear(Vector3(0.995f, 0.5f, 0.3f), 0.01f));
}

}  // namespace
}  // namespace quib
