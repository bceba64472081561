/*
 * Builds the plants and boulders out of lathed, tubular and lumpy pieces, with colours stored in
 * their vertices. MakePlant picks a maker by the plan's kind, and the maker returns a near shape,
 * a simpler far one and the radii of trunk and crown. Foliage is painted by height and by the way
 * its faces look, so its normals must be final before PaintByLight runs, and parts with a colour
 * of their own join afterwards.
 */
#include "content/worlds/scenery/nature_shapes.h"

#include "content/modeling/primitives.h"
#include "content/noise.h"
#include "platform/random.h"

namespace quib {
namespace {

/// Dark from below and bright from above.
Shape& PaintByLight(Shape& shape, Color shaded, Color lit) {
    for (Vertex& vertex : shape.data.vertices) {
        // At height 0.4 a face that looks straight up takes 0.765 of the way from the shaded
        // colour, scaled by 0.9, to the lit one.
        vertex.color = Lerp(shaded.Scaled(0.8f + 0.25f * vertex.position.y), lit,
                            (vertex.normal.y - 0.15f) * (0.5f + vertex.position.y));
    }
    return shape;
}

Shape Lump(Vector3 middle, Vector3 radii, int sides, int seed) {
    Shape lump = Sphere(kZero, 1, sides);
    // The noise depends on the position alone, so vertices that share a spot move together and no
    // seam opens.
    for (Vertex& vertex : lump.data.vertices)
        vertex.position *= 1 + 0.26f * Noise(vertex.position * 1.3f + 5.0f, seed);
    // The turn comes before the move because it goes around the origin; the other way round it
    // would swing the lump away from its middle.
    return lump.Scale(radii).Turn({0, seed * 47.0f, 0}).Move(middle).Crease(0);
}

Shape Trunk(float height, float radius, int sides, Color color) {
    return Lathe({{1.4f * radius, -0.1f}, {0.7f * radius, height}}, Axis::Y, sides).Paint(color);
}

PlantShape Pine(const PlantPlan& plan) {
    constexpr int kTiers = 4;
    Shape crown;
    for (int tier = 0; tier < kTiers; ++tier) {
        // The lowest tier spans 0.15 to 0.53 and the highest about 0.705 to 1, so neighbours
        // overlap and the tip ends at the plant's height of one.
        const float bottom = 0.15f + 0.185f * tier, radius = 0.25f - 0.048f * tier;
        crown += Lathe({{0, bottom + 0.05f}, {radius, bottom}, {0, bottom + 0.38f - 0.028f * tier}},
                       Axis::Y, 7)
                     .Turn({0, tier * 26.0f, 0});
    }
    Shape far = Lathe({{0.24f, 0.08f}, {0, 1}}, Axis::Y, 5);
    // PaintByLight returns the crown itself, so the trunk is added to it in place, after the
    // painting that would have covered its colour.
    PaintByLight(crown.Crease(0), plan.leaves, plan.tips) += Trunk(0.3f, 0.028f, 5, plan.trunk);
    return {crown, PaintByLight(far, plan.leaves, Lerp(plan.leaves, plan.tips, 0.6f)), 0.028f,
            0.2f};
}

PlantShape Oak(const PlantPlan& plan) {
    Shape crown = Lump({0, 0.7f, 0}, {0.33f, 0.3f, 0.33f}, 8, 1);
    crown += Lump({0.22f, 0.52f, 0.08f}, {0.23f, 0.19f, 0.23f}, 6, 2);
    crown += Lump({-0.18f, 0.5f, -0.13f}, {0.24f, 0.18f, 0.24f}, 6, 3);
    PaintByLight(crown, plan.leaves, plan.tips) += Trunk(0.55f, 0.04f, 5, plan.trunk);
    Shape far = Lathe({{0, 0.12f}, {0.4f, 0.48f}, {0.27f, 0.85f}, {0, 0.98f}}, Axis::Y, 5);
    return {crown, PaintByLight(far, plan.leaves, plan.tips), 0.04f, 0.36f};
}

Shape Fronds(Vector3 top, int count, int pieces, const PlantPlan& plan) {
    std::vector<Path> rows;
    for (int i = 0; i <= pieces; ++i) {
        const float along = static_cast<float>(i) / pieces;
        // A frond rises to about 0.05 a third of the way out, then droops to 0.16 below its root.
        const float height = 0.3f * along - 0.46f * along * along;
        const float width = 0.012f + 0.06f * std::sin(kPi * along);
        rows.push_back({{-width, height, 0.42f * along}, {width, height, 0.42f * along}});
    }
    // The same sheet is laid twice, facing up and down, so that a frond shows from both sides.
    Shape frond = Sheet(rows).Face(kUp).Paint(plan.tips);
    frond += Sheet(rows).Face(-kUp).Paint(plan.leaves);
    // The fronds are spread around the origin first and then lifted to the top, which does not lie
    // on the axis.
    return frond.RepeatAround(count, kUp).Move(top);
}

PlantShape Palm(const PlantPlan& plan) {
    const Vector3 top(0.12f, 0.92f, 0);
    Shape near = Tube({{0, -0.1f, 0}, {0.07f, 0.3f, 0}, {0.11f, 0.6f, 0}, top}, 0.022f, 0, 5)
                     .Paint(plan.trunk);
    near += Fronds(top, 8, 4, plan);
    Shape far = Trunk(0.92f, 0.025f, 3, plan.trunk);
    far += Lathe({{0.36f, 0.78f}, {0, 1}}, Axis::Y, 5).Paint(plan.leaves);
    return {near, far, 0.025f, 0.25f};
}

PlantShape Cactus(const PlantPlan& plan) {
    Shape near = Lathe({{0.075f, -0.1f}, {0.08f, 0.92f}, {0.05f, 0.98f}, {0, 1}}, Axis::Y, 7);
    Shape far = Trunk(1, 0.08f, 3, plan.leaves);
    near += Tube({{0, 0.38f, 0}, {0.22f, 0.4f, 0}, {0.22f, 0.76f, 0}}, 0.052f, 0.09f, 5);
    near += Tube({{0, 0.52f, 0}, {-0.2f, 0.54f, 0}, {-0.2f, 0.84f, 0}}, 0.048f, 0.08f, 5);
    return {PaintByLight(near, plan.leaves, plan.tips), far, 0.08f, 0.1f};
}

PlantShape Snag(const PlantPlan& plan) {
    Shape near = Cone({0, -0.1f, 0}, {0.05f, 1, 0}, 0.05f, 0.006f, 5);
    for (int i = 0; i < 5; ++i) {
        const float height = 0.3f + 0.11f * i;
        // Turns of 137 degrees put the five branches at 0, 137, 274, 51 and 188, so none stands
        // right above another.
        near += Cone({0, height, 0}, {0.3f - 0.03f * i, height + 0.22f, 0}, 0.018f, 0.003f, 3)
                    .Turn({0, i * 137.0f, 0});
    }
    return {near.Paint(plan.trunk), Trunk(0.9f, 0.03f, 3, plan.trunk), 0.04f, 0.08f};
}

PlantShape Bush(const PlantPlan& plan) {
    Shape near = Lump({0, 0.35f, 0}, {0.62f, 0.62f, 0.6f}, 8, 4);
    near += Lump({0.6f, 0.2f, 0.25f}, {0.5f, 0.45f, 0.5f}, 6, 5);
    near += Lump({-0.5f, 0.15f, -0.2f}, {0.42f, 0.4f, 0.45f}, 6, 6);
    return {PaintByLight(near, plan.leaves, plan.tips), {}, 0, 0.7f};
}

}  // namespace

PlantShape MakePlant(const PlantPlan& plan) {
    // The index is the number of plan.kind, so this order must follow the enumerators of
    // PlantPlan::Kind. A kind without a maker makes at() throw.
    constexpr std::array kMakers = {Pine, Oak, Palm, Cactus, Snag, Bush};
    return kMakers.at(static_cast<size_t>(plan.kind))(plan);
}

// A ball with slices cut off has flat faces like broken stone, and stays convex like its collider.
Shape MakeBoulder(int seed, Color color) {
    Shape boulder = Sphere(kZero, 1.15f, 10);
    Random random(seed);
    for (int cut = 0; cut < 14; ++cut) {
        const Vector3 normal = random.OnUnitSphere();
        const float depth = random.Range(0.62f, 0.92f);
        for (Vertex& vertex : boulder.data.vertices) {
            // A vertex beyond the cutting plane is pushed straight back onto it: at 1.1 along the
            // normal with a depth of 0.8 it moves by 0.3. Vertices behind the plane stay put.
            vertex.position -= normal * std::max(Dot(vertex.position, normal) - depth, 0.0f);
        }
    }
    return PaintByLight(boulder.Scale({1.15f, 0.75f, 1}).Crease(0), color, color.Scaled(1.14f));
}

}  // namespace quib
