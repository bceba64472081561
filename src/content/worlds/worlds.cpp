/*
 * Registers a scene, a minimap and a travel model under the name of each world description, and
 * lists the worlds as levels. Registration stores functions, so the costly work waits until one is
 * called. A scene takes two calls: the first prepares a WorldScene, and the second builds its
 * nodes. WorldCatalogue reads the descriptions alone and makes no land.
 */
#include "content/worlds/worlds.h"

#include "content/modeling/primitives.h"
#include "content/worlds/scenery/props.h"
#include "content/worlds/world_scene.h"
#include "platform/render/renderer.h"
#include "platform/resources.h"
#include "platform/scene.h"

namespace quib {
namespace {

constexpr float kMapSpacing = 4;
constexpr float kModelSize = 4;  // Across a travel model, m.

// One pixel for each grid point, so the land's spacing sets the picture's resolution.
std::shared_ptr<Texture> PictureOf(const Land& land, const Ground& ground) {
    Image picture(land.Side(), land.Side());
    land.VisitAll(
        [&](glm::ivec2 point) { picture.Set(point.x, point.y, ground.SeenFromAbove(point)); });
    return std::make_shared<Texture>(std::move(picture));
}

/// The land as a slab that is cut out of the earth, with its heights exaggerated.
Prefab MakeModel(const WorldPlan& plan) {
    const Land land(plan, kMapSpacing);
    const Ground ground(land);
    constexpr float kBase = -70;
    constexpr int kStep = 4;
    const uint32_t cells = (land.Side() - 1) / kStep;
    MeshData slab = ground.Patch({0, 0}, land.Side() - 1, kStep);
    // The patch lists its top vertices first, (cells + 1) squared of them, and then the skirt's.
    // Ground at 50 m is raised to 70, anything below 0 is flattened to the water's level, and the
    // skirt drops to kBase.
    for (size_t i = 0; Vertex & vertex : slab.vertices) {
        const bool isSkirt = i++ >= (cells + 1) * (cells + 1);
        vertex.position.y = isSkirt ? kBase : 1.4f * std::max(vertex.position.y, 0.0f);
        vertex.color = isSkirt ? Color(0.35f, 0.35f, 0.35f) : kWhite;
    }
    // The skirt's triangles come last. They become the slab's earthen sides.
    slab.partStarts = {6 * cells * cells};

    const auto mesh = std::make_shared<Mesh>(std::move(slab));
    const auto top = Material::Make("unlit", {{"_MainTex", PictureOf(land, ground)}});
    const auto sides = Material::Make("unlit", {{"_Color", Color::Hex(0x5c4836)}});
    // Captures shared pointers by value, so models built from this prefab share one mesh and its
    // materials.
    return [=](Node& node) {
        node.SetLayer(Layer::Preview);
        node.SetLocalScale(Vector3(kModelSize / (2 * WorldPlan::kHalfSize)));
        MeshRenderer& renderer = MeshRenderer::Add(node, mesh, top);
        // The second material goes with the second part, the sides.
        renderer.materials.push_back(sides);
        renderer.castsShadows = false;
    };
}

}  // namespace

void RegisterWorlds() {
    for (const std::string& name : Description::NamesIn("worlds")) {
        Scenes::RegisterPrepared(name, [name]() -> Prefab {
            // The prefab owns the prepared world. It has to be made with make_shared, since
            // building it calls shared_from_this.
            return [world = std::make_shared<WorldScene>(WorldPlan::Load(name))](Node& scene) {
                world->Build(scene);
            };
        });
        Resources::Register<Texture>("Minimaps/" + name, [name] {
            const Land land(WorldPlan::Load(name), kMapSpacing);
            return PictureOf(land, Ground(land));
        });
        Resources::RegisterPrefab("TravelMenuModels/" + name,
                                  [name] { return MakeModel(WorldPlan::Load(name)); });
    }
    Resources::RegisterPrefab(
        "BallNetwork", [] { return [](Node& node) { BuildBall(node, /*isShared=*/true); }; });
}

std::vector<LevelManager::Level> WorldCatalogue() {
    std::vector<LevelManager::Level> levels;
    for (const std::string& name : Description::NamesIn("worlds")) {
        const WorldPlan plan = WorldPlan::Load(name);
        const CoursePlan courses = CoursePlan::Load(name);
        const Vector2 start = plan.StartPlace();
        // The starting height comes from the plan through LevelAt, which spares making a whole
        // Land for each entry.
        levels.push_back({.name = name,
                          .startingPoint = {{start.x, Land::LevelAt(plan, start), start.y},
                                            {0, plan.StartHeading(), 0}},
                          .cost = plan.cost,
                          .challengesCount = courses.ChallengeCount(),
                          .timedRacesCount = courses.RaceCount(),
                          .secretsCount = courses.GoatCount(),
                          .title = plan.title});
    }
    return levels;
}

}  // namespace quib
