/*
 * Builds a world in two stages: the constructor prepares land, plants, ground textures and
 * objectives, and Build turns them into nodes. The world is a square of 16 by 16 cells, each 128 m
 * wide, and the constructor's list of what grows in each cell feeds the ground's shading, the
 * search for clear places, the models and the colliders. Build leaves the meshes of the cells'
 * ground and distant plants unmade, handing over functions that call GroundOf and FarPlantsOf. A
 * shared_ptr must own the scene before Build runs, as AddModels calls shared_from_this.
 */
#include "content/worlds/world_scene.h"

#include "content/effects/effects.h"
#include "content/modeling/primitives.h"
#include "content/noise.h"
#include "content/outdoors.h"
#include "content/worlds/on_demand_renderer.h"
#include "content/worlds/scenery/grass.h"
#include "content/worlds/scenery/props.h"
#include "platform/jobs.h"
#include "platform/physics.h"
#include "vehicle/wheel/surfaces.h"
#include "world/cells/cell_baker.h"
#include "world/effects/ambient_light_from_sky_box.h"
#include "world/effects/surface_tweaks.h"
#include "world/effects/tree_shader_switcher.h"
#include "world/levels/detect_terrain_texture.h"
#include "world/levels/mesh_collider_scheduler.h"
#include "world/levels/setup_level.h"
#include "world/liquids/fluids.h"

namespace quib {
namespace {

// Steps between grid points along a cell's side. A cell has one more point than this each way, as
// it shares its edge points with its neighbours.
constexpr int kPointsPerCell = static_cast<int>(WorldScene::kCellSize / Land::kFineSpacing);
constexpr int kCoarseStep = 4;
constexpr float kFarPlantRange = 620;
constexpr float kSmallThingRange = 130;
// From the world's middle to the inner face of its walls: 1024 - 40 = 984 m.
constexpr float kWallDistance = WorldPlan::kHalfSize - 40;
// The height of the walls and of the cells' trigger boxes, m. Both are centred on height 0, so
// they reach from -1500 to 1500.
constexpr float kCeiling = 3000;
constexpr Color kUndersideColor = Color::Hex(0x3f8a93);

/// White, and as see-through as the noise's blotches leave it.
std::shared_ptr<Texture> DustTexture() {
    // Made at the first call and shared by the later ones.
    static const auto texture = [] {
        Image image = NoiseTexture()->GetImage();
        // Alpha up to 0.3 becomes fully clear and from 0.8 fully opaque, with a smooth rise
        // between: 0.55 gives 0.5.
        for (uint32_t& pixel : image.pixels)
            pixel = Pack(kWhite.WithAlpha(glm::smoothstep(0.3f, 0.8f, Unpack(pixel).a)));
        return std::make_shared<Texture>(std::move(image));
    }();
    return texture;
}

// Used for the merged distant plants and the instanced near ones alike, so a plant doesn't shift
// when the detail changes. AddColliders gives its nodes the same position, rotation and size.
Matrix4 PlacementOf(const Specimen& specimen) {
    return Compose(specimen.position, specimen.rotation, Vector3(specimen.size));
}

}  // namespace

WorldScene::WorldScene(WorldPlan plan)
    : land(std::make_shared<Land>(std::move(plan))),
      nature(*land),
      cells(kCellsPerSide * kCellsPerSide),
      ground(std::make_unique<Ground>(*land)) {
    const int count = static_cast<int>(cells.size());
    // Each job writes to its own cell alone, so the list needs no lock. Scatter has to precede
    // Measure, which encloses the specimens.
    ParallelFor(count, [this](int i) {
        // Cell 17 is the second in the second row: (1, 1) * 128 - 1024 puts its corner at (-896,
        // -896).
        const Vector2 corner =
            Vector2(i % kCellsPerSide, i / kCellsPerSide) * kCellSize - WorldPlan::kHalfSize;
        cells[i].area = {corner.x, corner.y, kCellSize, kCellSize};
        cells[i].specimens = nature.Scatter(cells[i].area);
        cells[i].bounds = Measure(cells[i]);
    });
    // One specimen after another, as they all shade the same ground, and before its colours and
    // textures are moved out below. A species without a far mesh gets no baked shade here;
    // AddModels lets it cast real shadows instead.
    for (const Cell& cell : cells) {
        for (const Specimen& specimen : cell.specimens) {
            const Species& species = nature.species[specimen.species];
            if (!species.far.indices.empty())
                ground->ShadeBehind(specimen.position, specimen.size,
                                    species.shadeRadius * specimen.size);
        }
    }
    surroundings = std::make_shared<Mesh>(ground->Surroundings());
    // From here on the colours are reached through this texture, which the ground material and
    // AddSetup use. The ground itself is kept for the patches that GroundOf cuts from it.
    groundColors = std::make_shared<Texture>(std::move(ground->colors));
    groundTextures = std::make_shared<const Image>(std::move(ground->textures));
    groundMaterial = MakeGroundMaterial(land->plan, groundColors);
    waterMaterial = MakeWaterMaterial(*land);
    // IsClear searches the cells, so the specimens have to be scattered by now.
    objectives = {*land, CoursePlan::Load(land->plan.name),
                  [this](Vector2 place) { return IsClear(place); }};
    land->ForgetSites();
}

// Tests the specimens' positions, not their widths, against a square of 14 m a side. One that
// stands 6 m to the right and 6 m ahead is in the way, though 8.5 m off; one 8 m straight ahead
// isn't.
bool WorldScene::IsClear(Vector2 place) const {
    constexpr float kRoom = 7;
    const Rect around{place.x - kRoom, place.y - kRoom, 2 * kRoom, 2 * kRoom};
    const auto isInTheWay = [&](const Specimen& specimen) {
        return around.Contains({specimen.position.x, specimen.position.z});
    };
    return std::ranges::none_of(
        cells, [&](const Cell& cell) { return std::ranges::any_of(cell.specimens, isInTheWay); });
}

// These bounds serve the on-demand renderers, which have no mesh to measure when they are added.
// Heights are read at each grid point, so the bounds also hold the coarse patch, which uses some
// of the same points.
Bounds WorldScene::Measure(const Cell& cell) const {
    Bounds bounds;
    const glm::ivec2 corner = land->PointNear(cell.area.Min());
    for (int z = 0; z <= kPointsPerCell; ++z) {
        for (int x = 0; x <= kPointsPerCell; ++x) {
            const glm::ivec2 point = corner + glm::ivec2(x, z);
            const Vector2 place = land->PlaceOf(point);
            bounds.Enclose(Vector3(place.x, land->Height(point), place.y));
        }
    }
    for (const Specimen& specimen : cell.specimens)
        bounds.Enclose(specimen.position + kUp * specimen.size);
    return bounds;
}

// Both levels of detail start at the same corner and span the same points. The step is 1 for near
// ground and kCoarseStep for far.
MeshData WorldScene::GroundOf(const Cell& cell, int step) const {
    return ground->Patch(land->PointNear(cell.area.Min()), kPointsPerCell, step);
}

// Merges a cell's plants into one mesh, so that a single renderer draws them from afar. Small
// species have an empty far mesh and add nothing.
MeshData WorldScene::FarPlantsOf(const Cell& cell) const {
    MeshData plants;
    for (const Specimen& specimen : cell.specimens)
        plants.Append(nature.species[specimen.species].far, PlacementOf(specimen));
    return plants;
}

void WorldScene::Build(Node& scene) const {
    SetupLevel& setup = AddSetup(scene);
    TintWheelEffects(land->plan.palette.trail, land->plan.palette.mud);
    AddGround(scene);
    AddWater(scene);
    AddDust(scene);
    // AddCells runs as an argument, so the cells' nodes exist before the objectives are built.
    objectives.Build(scene, *land, setup, AddCells(scene));
    AddHomeBase(scene, *land, setup);
    // Lets the plants be made see-through, as over a truck that is lost among them.
    auto& trees = scene.AddChild("Trees").AddComponent<TreeShaderSwitcher>();
    trees.trans = trees.diffuse = foliageMaterial->shader;
    trees.treeMat = foliageMaterial;
    Node& props = scene.AddChild("Props");
    for (const Feature& feature : land->plan.features) AddFeatureProps(props, *land, feature);
}

SetupLevel& WorldScene::AddSetup(Node& scene) const {
    const WorldPlan::Sky& sky = land->plan.sky;
    auto& setup = scene.AddChild("Setup").AddComponent<SetupLevel>();
    setup.dirt = MaterialOf(land->plan.ground);
    setup.skyBox = MakeSky(sky.zenith, sky.cloudiness);
    setup.sunLight = sky.sun;
    setup.lightIntensity = sky.sunIntensity;
    setup.ambientSkyLight = sky.ambientSky;
    setup.ambientEquatorLight = sky.ambientEquator;
    // Half of the light from below is what the ground throws back of the sky's.
    const Color bounced = AmbientLightFromSkyBox::AverageColorFromTexture(*groundColors);
    // With 0.2 for the plan's ground light, 0.5 for the average ground and 0.8 for the sky, a
    // channel comes to (0.2 + 0.5 * 0.8) / 2 = 0.3. The blend mixes the alphas too, hence the
    // reset to 1.
    setup.ambientGroundLight = Lerp(sky.ambientGround, bounced * sky.ambientSky, 0.5f).WithAlpha(1);
    setup.fogColor = sky.haze;
    return setup;
}

void WorldScene::AddGround(Node& scene) const {
    Node& solids = scene.AddChild("Land");
    solids.SetLayer(Layer::Ground);
    // Collision uses the whole land's grid rather than the cells' patches, so it doesn't depend on
    // the detail being drawn.
    solids.AddChild("Ground").AddComponent<CollisionSource>().mesh =
        std::make_shared<CollisionMesh>(land->Grid());
    solids.AddComponent<MeshColliderScheduler>().parentObjects = {solids};
    auto& textures = solids.AddComponent<TerrainTextures>();
    textures.splatmap = groundTextures;
    // Each texel is centred on its point of the grid.
    const float spacing = land->Grid()->spacing;
    // The area starts half a texel outside the land. At a spacing of 1 m the first texel would run
    // from -1024.5 to -1023.5, with its middle on the edge point at -1024.
    textures.area = {-WorldPlan::kHalfSize - spacing / 2, -WorldPlan::kHalfSize - spacing / 2,
                     spacing * static_cast<float>(land->Side()),
                     spacing * static_cast<float>(land->Side())};
    MeshRenderer::Add(scene.AddChild("Surroundings"), surroundings, groundMaterial).castsShadows =
        false;
    scene.AddChild("Grass").AddComponent<Grass>().Plant(land, groundColors);

    // The mountains can be winched up and the sea driven into, so there are walls behind both.
    for (int side = 0; side < 4; ++side) {
        // Each wall's node stays at the world's middle, and its collider sits 1004 m out. Turning
        // the node by a quarter each time swings the box to the next side.
        Node& wall = scene.AddChild("Wall", kZero, Euler(0, 90.0f * side, 0));
        wall.SetLayer(Layer::NoWinch);
        wall.AddComponent<BoxCollider>()
            .SetSize({2 * WorldPlan::kHalfSize, kCeiling, 40})
            .SetCenter({0, 0, kWallDistance + 20});
    }
}

void WorldScene::AddWater(Node& scene) const {
    constexpr float kDepth = 30;
    Node& water = scene.AddChild("Water");
    water.SetLayer(Layer::ClearWater);
    // The sheet reaches 2600 m each way, far past the walls, so the water goes on beyond the part
    // that can be driven in. The trigger below covers just the world's own square, from height -30
    // to 0.
    const Shape sheet =
        Polygon(Lift(Rectangle(Vector2(-2600), Vector2(2600)), Axis::Y, 0)).Face(kUp);
    MeshRenderer::Add(water, sheet.ToMesh(), waterMaterial);
    // From below, the surface shows as the underside of water rather than as open sky.
    const Shape underside =
        Polygon(Lift(Rectangle(Vector2(-2600), Vector2(2600)), Axis::Y, 0)).Face(-kUp);
    Node& ceiling = water.AddChild("Underside");
    MeshRenderer::Add(ceiling, underside.ToMesh(),
                      Material::Make("lit", {{"_Color", kUndersideColor}, {"_Emission", 0.5f}}))
        .castsShadows = false;
    // It is the sky of what lies under water, and like the sky goes behind everything there.
    ceiling.AddComponent<RenderOrder>();
    water.AddComponent<BoxCollider>()
        .SetSize({2 * WorldPlan::kHalfSize, kDepth, 2 * WorldPlan::kHalfSize})
        .SetCenter({0, -kDepth / 2, 0})
        .SetTrigger();
    // Where waters meet, the nearer one's current carries.
    const Current current = [waters = land->plan.waters](Vector2 place) {
        const auto nearest = std::ranges::min_element(
            waters, {}, [place](const Route& water) { return water.DistanceTo(place); });
        const Vector2 flow = nearest == waters.end() ? Vector2() : nearest->CurrentAt(place);
        return Vector3(flow.x, 0, flow.y);
    };
    auto& drag = water.AddComponent<FluidDragObject>();
    drag.fluidType = FluidType::Water;
    drag.current = current;
    water.AddComponent<Buoyancy>().current = current;
    water.AddComponent<WaterFlow>();
}

void WorldScene::AddDust(Node& scene) const {
    constexpr float kEvery = 150;  // Along the trails, m.
    constexpr float kSheetSize = 40;
    constexpr float kStep = 2.5f;
    constexpr float kLift = 0.8f;  // Over the ground, m.
    if (land->plan.ground != SurfaceType::sand) return;
    // Each sheet is made upright, in its node's XY plane, and laid down by the node, so that
    // UVMod lays its texture out by place.
    const Quaternion laid = Euler(90, 0, 0);
    const auto material =
        Material::Make("unlit",
                       {{"_Color", Lerp(land->plan.palette.trail, kWhite, 0.6f).WithAlpha(0.75f)},
                        {"_MainTex", DustTexture()}},
                       Blend::Alpha);
    Node& dust = scene.AddChild("DustSheets");
    for (const Route& trail : land->plan.trails) {
        // The first sheet lies half an interval in: a trail of 400 m gets sheets at 75, 225 and
        // 375 m.
        for (float along = kEvery / 2; along < trail.Length(); along += kEvery) {
            const Vector3 middle = land->GroundAt(trail.PointAt(along)) + kUp * kLift;
            // Not over the home's pad, nor over water.
            const Vector2 home = land->plan.trails.front().PointAt(0);
            // Both tests look at the sheet's middle. Waters lie at height 0, so ground lower than
            // 1 m is passed over; kLift is added because the middle is already raised by it.
            if (Distance(Vector2(middle.x, middle.z), home) < Land::kHomeRadius + kSheetSize ||
                middle.y < 1 + kLift)
                continue;
            // 40 / 2.5 gives 16 squares, and so 17 points a side.
            const int side = static_cast<int>(kSheetSize / kStep) + 1;
            MeshData sheet;
            for (int z = 0; z < side; ++z) {
                for (int x = 0; x < side; ++x) {
                    const Vector2 offset =
                        (Vector2(x, z) / static_cast<float>(side - 1) - 0.5f) * kSheetSize;
                    // The ground is sampled at each vertex, so the sheet follows its bumps instead
                    // of cutting through them.
                    const Vector3 over = land->GroundAt(Vector2(middle.x, middle.z) + offset);
                    // Thinning out towards the edges, so that no sheet shows where it ends.
                    const float edge =
                        1 - 2 * std::max(std::abs(offset.x), std::abs(offset.y)) / kSheetSize;
                    // Positions are relative to the node and turned back by its rotation, which
                    // then lays them in place again. Alpha stays at 1 until about 13.3 m from the
                    // middle along either axis, then falls to 0 at 20 m.
                    sheet.vertices.push_back({Inverse(laid) * (over + kUp * kLift - middle),
                                              Inverse(laid) * kUp,
                                              {},
                                              kWhite.WithAlpha(std::min(1.0f, 3 * edge))});
                    // A quad is added at its last corner, when the other three are already in the
                    // list. At x = 1, z = 1 the vertex is 18, and the quad joins 0, 17, 18 and 1.
                    if (const auto v = static_cast<uint32_t>(z * side + x); x > 0 && z > 0)
                        AddQuad(sheet, v - side - 1, v - 1, v, v - side);
                }
            }
            Node& node = dust.AddChild("Sheet", middle, laid);
            MeshRenderer::Add(node, std::make_shared<Mesh>(std::move(sheet)), material)
                .castsShadows = false;
            node.AddComponent<UVMod>().doIt = true;
            auto& drift = node.AddComponent<PlaneMovingDust>();
            drift.uvAnimationRate = 0.04f;
            drift.amountofmovement = 0.4f;
            // Over the water of an oasis, which is see-through too.
            node.AddComponent<SetRenderQueue>().m_queues = {RenderQueue::Transparent + 1};
            node.GetComponent<SetRenderQueue>()->set = true;
        }
    }
}

GridBaker& WorldScene::AddCells(Node& scene) const {
    Node& grid = scene.AddChild("Cells");
    grid.SetLayer(Layer::IgnoreRaycast);
    Node& models = scene.AddChild("Models");
    Node& colliders = scene.AddChild("Colliders");
    // In the same order as the cells, so that one index serves both lists below.
    std::vector<Handle<CellBaker>> bakers;
    for (const Cell& cell : cells) {
        Node& node = grid.AddChild("Cell", {cell.area.Center().x, 0, cell.area.Center().y});
        node.AddComponent<BoxCollider>().SetSize({kCellSize, kCeiling, kCellSize}).SetTrigger();
        AddModels(models, cell, *bakers.emplace_back(node.AddComponent<CellBaker>()));
        AddColliders(colliders, cell);
    }
    for (size_t a = 0; a < cells.size(); ++a) {
        for (size_t b = 0; b < cells.size(); ++b) {
            const Vector2 apart = glm::abs(cells[a].area.Min() - cells[b].area.Min()) / kCellSize;
            // Counts cells along the longer axis: two apart in X and one in Z is ring 2. An inner
            // cell gets 8 near and 16 far neighbours, a corner cell 3 and 5. The cell itself is
            // ring 0 and goes in neither list.
            const int ring = RoundToInt(std::max(apart.x, apart.y));
            if (ring == 1) bakers[a]->nearNeighbors.push_back(bakers[b]);
            if (ring == 2) bakers[a]->farNeighbors.push_back(bakers[b]);
        }
    }
    return grid.AddComponent<GridBaker>();
}

void WorldScene::AddModels(Node& models, const Cell& cell, CellBaker& baker) const {
    Node& node = models.AddChild("Cell");
    const auto add = [](CellBaker::Models& list, Renderer& renderer, float range,
                        bool castsShadows) {
        renderer.maxDistance = range;
        renderer.castsShadows = castsShadows;
        // Renderers start switched off and are handed to the cell's baker in one of its two lists.
        renderer.SetEnabled(false);
        list.emplace_back(renderer);
    };
    const auto onDemand = [&](std::shared_ptr<Material> material,
                              std::function<MeshData()> make) -> Renderer& {
        auto& renderer = node.AddComponent<OnDemandRenderer>();
        renderer.materials = {std::move(material)};
        renderer.make = std::move(make);
        renderer.bounds = cell.bounds;
        return renderer;
    };
    // The functions below hold this pointer together with a reference to the cell. The reference
    // stays good because the list of cells keeps its size after construction.
    const auto world = shared_from_this();
    // The ground's own shadows, and those of the trees on it, are baked into it.
    add(baker.highLODs,
        onDemand(groundMaterial, [world, &cell] { return world->GroundOf(cell, 1); }), kInfinity,
        false);
    add(baker.lowLODs,
        onDemand(groundMaterial, [world, &cell] { return world->GroundOf(cell, kCoarseStep); }),
        kInfinity, false);
    add(baker.lowLODs,
        onDemand(foliageMaterial, [world, &cell] { return world->FarPlantsOf(cell); }),
        kFarPlantRange, false);

    // One instanced renderer for each species that grows in the cell. Species with no specimens
    // here add no component.
    for (size_t kind = 0; kind < nature.species.size(); ++kind) {
        std::vector<Matrix4> placements;
        for (const Specimen& specimen : cell.specimens) {
            if (specimen.species == kind) placements.push_back(PlacementOf(specimen));
        }
        if (placements.empty()) continue;
        const Species& species = nature.species[kind];
        auto& renderer = node.AddComponent<InstancedRenderer>();
        renderer.mesh = species.mesh;
        renderer.materials = {foliageMaterial};
        renderer.SetInstances(std::move(placements));
        // Small things have no distant form: they vanish beyond 130 m and cast real shadows, as
        // none were baked for them. Larger plants have baked shade, so a real shadow would darken
        // the ground twice.
        const bool isSmall = species.far.indices.empty();
        add(baker.highLODs, renderer, isSmall ? kSmallThingRange : kInfinity, isSmall);
    }
}

void WorldScene::AddColliders(Node& parent, const Cell& cell) const {
    // The crowns of a cell are upright boxes on one node, since a node for each tree would cost
    // more memory than the trees' own colliders.
    Node& crowns = parent.AddChild("Treetops");
    crowns.SetLayer(Layer::Treetop);
    for (const Specimen& specimen : cell.specimens) {
        const Species& species = nature.species[specimen.species];
        // A species without a hull can be driven through, and gets no crown box either.
        if (!species.hull) continue;
        Node& node = parent.AddChild(species.isRock ? "Boulder" : "Tree", specimen.position,
                                     specimen.rotation);
        node.SetLocalScale(Vector3(specimen.size));
        node.SetLayer(species.isRock ? Layer::Ground : Layer::Scenery);
        node.AddComponent<MeshCollider>().SetMesh(species.hull).material =
            MaterialOf(SurfaceType::offroad);
        if (!species.crown.IsEmpty()) {
            // The crowns' node isn't turned or scaled, so size and position are worked out here.
            // Only the height of the crown's middle is used, which keeps the box centred over the
            // specimen: a middle at 0.6 with size 10 lies 6 m up.
            crowns.AddComponent<BoxCollider>()
                .SetSize(species.crown.Size() * specimen.size)
                .SetCenter(specimen.position + kUp * species.crown.Center().y * specimen.size);
        }
    }
}

}  // namespace quib
