/*
 * Scatters pines and boulders in the air over a hilly terrain, lets the movers drop them, and
 * bakes them into a grid of 6 by 6 cells. Surveyor drives the baking: it raises the builder's
 * flags in turn, hides the baked models, and then circles through the cells' triggers to show
 * those near it. The dropping has to come before the baking, which goes by where each node stands.
 */
#include "content/modeling/primitives.h"
#include "content/noise.h"
#include "content/outdoors.h"
#include "content/worlds/scenery/nature_shapes.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "workshop/workshop_scene.h"
#include "workshop/world/cell_tools.h"
#include "world/levels/detect_terrain_texture.h"

namespace quib {
namespace {

constexpr float kHalfSize = 60;

/// Works the builder's steps, one per frame, and then walks in a circle through its cells.
struct Surveyor : Component {
    Handle<GridBakerTerrain> builder;

    Routine Survey() {
        for (bool* step : {&builder->step1MakeGrid, &builder->step2Combine,
                           &builder->step3AssignToGrid, &builder->step4AssignNeighbors}) {
            // A frame passes before each flag, which gives the builder's Update time to deal with
            // the one before, and the movers time to drop their nodes before Combine.
            co_await NextFrame();
            *step = true;
        }
        co_await NextFrame();
        // Step 3 is what sets childMesh, so a Start that ran earlier had nothing to hide. Calling
        // it again hides the baked models before the walk begins.
        for (const Handle<CellBakerTerrain>& cell : builder->cellBakers) cell->Start();
        for (;;) {
            // The circle's radius is 0.65 * 60 = 39, and at 20 degrees a second a round takes 18
            // seconds.
            GetNode().SetPosition(Euler(0, 20 * static_cast<float>(Time::Now()), 0) *
                                  Vector3(0, 5, 0.65f * kHalfSize));
            const Vector4 levels = GetComponent<DetectTerrainTexture>()->textureLevels;
            GetComponent<Renderer>()->GetMaterial().Set("_Color",
                                                        Color{levels.r, levels.g, levels.b});
            co_await NextFrame();
        }
    }
    void Start() override { StartRoutine(Survey()); }
};

Node& AddTerrain(Node& scene) {
    Shape hills =
        Polygon(Lift(Rectangle(Vector2(-kHalfSize), Vector2(kHalfSize)), Axis::Y, 0)).Face(kUp);
    // Slicing gives the flat rectangle inner vertices; without them Deform could move only its
    // four corners.
    hills.Slice(Axis::X, 4).Slice(Axis::Z, 4).Paint(Color::Hex(0x74a045)).Deform([](Vector3 point) {
        return point + kUp * 7.0f * Noise(Vector2(point.x, point.z) / 45.0f, 1);
    });
    Node& terrain = scene.AddChild("Terrain");
    // The ray of ObjectMoverPlants looks for this layer, and without it the pines would stay in
    // the air.
    terrain.SetLayer(Layer::Ground);
    MeshRenderer::Add(terrain, hills.ToMesh(), Material::Make("lit"));
    terrain.AddComponent<MeshCollider>().SetMesh(
        std::make_shared<CollisionMesh>(hills.data.Positions(), hills.data.indices));
    auto& textures = terrain.AddComponent<TerrainTextures>();
    textures.splatmap = std::make_shared<Image>(NoiseTexture()->GetImage());
    textures.area = {-kHalfSize, -kHalfSize, 2 * kHalfSize, 2 * kHalfSize};
    return terrain;
}

void ScatterInTheAir(Node& scene) {
    const auto pine = MakePlant({.leaves = Color::Hex(0x2c6040),
                                 .tips = Color::Hex(0x4f8f4c),
                                 .trunk = Color::Hex(0x6b4c35)})
                          .near.Scale(Vector3(5))
                          .ToMesh();
    const auto boulder = MakeBoulder(1, Color::Hex(0x8e8a82)).ToMesh();
    Random random(1);
    for (int i = 0; i < 400; ++i) {
        // Three in four are pines, which makes 300 of them and 100 boulders.
        const bool isPlant = i % 4 > 0;
        Node& node =
            scene.AddChild(isPlant ? "Pine" : "Boulder",
                           Vector3{random.Range(-1, 1), 0.5f, random.Range(-1, 1)} * kHalfSize);
        node.tag = "ToBeBaked";
        MeshRenderer::Add(node, isPlant ? pine : boulder, Material::Make("lit"));
        isPlant ? void(node.AddComponent<ObjectMoverPlants>())
                : void(node.AddComponent<ObjectMover>());
        // Eight nodes, four of either kind, lose their renderer, and Combine then passes over
        // them.
        if (i % 50 == 0) node.AddComponent<ObjectMeshRendererDeleter>();
    }
}

void Build(Node& scene) {
    AddDaylight(scene);
    scene.AddChild("Camera", {0, 75, -95}, Euler(42, 0, 0)).AddComponent<Camera>();
    auto& builder = scene.AddChild("Grid").AddComponent<GridBakerTerrain>();
    builder.terrain = AddTerrain(scene);
    builder.gridSize = 6;
    // MakeGrid looks up CellBakerTerrain on each new cell, so the template has to add it.
    builder.cellBakerTemplate = [](Node& cell) {
        cell.AddComponent<BoxCollider>().SetTrigger();
        cell.AddComponent<CellBakerTerrain>();
    };
    ScatterInTheAir(scene);

    // Waits far above the cells, so that it enters none until Survey brings it down to its circle.
    Node& walker = scene.AddChild("Walker", 100.0f * kUp);
    MeshRenderer::Add(walker, Sphere(kZero, 2.5f).ToMesh(), Material::Make("lit"));
    walker.SetLayer(Layer::Ball);
    walker.AddComponent<Rigidbody>().SetKinematic(true);
    walker.AddComponent<SphereCollider>().SetRadius(2.5f);
    walker.AddComponent<Surveyor>().builder = builder;
    walker.AddComponent<DetectTerrainTexture>().terrain =
        builder.terrain->GetComponent<TerrainTextures>();
}

const WorkshopScene kScene(
    "cells", "Drops plants on a terrain, bakes them into cells, and walks through those", Build);

}  // namespace
}  // namespace quib
