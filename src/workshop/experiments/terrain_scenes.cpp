/*
 * Builds two workshop scenes from the same noise island. For the flight, IslandHeight and
 * IslandColor fill a height image and a colour image, which VoxelTerrain draws while Pilot moves
 * the node that carries it and the camera. For the detail scene the same heights, scaled up,
 * become a grid for Terrain, and DetailDial sets the pixel error on TerrainScale, which hands it
 * on. The two builders only set the nodes up; from then on the components do the work frame by
 * frame.
 */
#include "content/noise.h"
#include "content/outdoors.h"
#include "platform/debug_gui.h"
#include "platform/input.h"
#include "platform/jobs.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "workshop/experiments/terrain_scale.h"
#include "workshop/experiments/voxel_terrain.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

constexpr int kMapSide = 1024;

/// 0..1, for a place in 0..1 each way. The edges lie in the sea, so the map repeats without a seam.
float IslandHeight(Vector2 place) {
    // Half a map or more from the middle `inland` is 0, and the clamp lifts the remaining -0.08 to
    // 0, which keeps the edges at sea level. It is full within about 0.21 of the middle, where a
    // noise of 0.5 gives 0.42 + 0.31 - 0.08 = 0.65.
    const float inland = SmoothStep(0, 1, 3.5f * (0.5f - Distance(place, Vector2(0.5f))));
    return Clamp01(inland * (0.42f + 0.62f * FractalNoise(place * 4.5f, 5, 3)) - 0.08f);
}

/// `facing` is how much the ground leans towards the sun.
Color IslandColor(float height, float facing) {
    struct Belt {
        float from;
        Color color;
    };
    constexpr Belt kBelts[] = {{0, Color::Hex(0xdccb94)},
                               {0.05f, Color::Hex(0x77a846)},
                               {0.25f, Color::Hex(0x3f7440)},
                               {0.42f, Color::Hex(0x8a8073)},
                               {0.58f, Color::Hex(0xf2f4f7)}};
    Color color = Color::Hex(0x2f78ab);
    // Each belt is laid over those before it, so they must stay in rising order. The blend widens
    // with height: it takes 0.02 at the shore but 0.07 from 0.25 up, so 0.285 is halfway between
    // the two greens. A height of exactly 0 keeps the sea's colour.
    for (const Belt& belt : kBelts)
        color = Lerp(color, belt.color, (height - belt.from) / (0.02f + 0.2f * belt.from));
    return color.Scaled(Clamp(0.9f + 0.35f * facing, 0.5f, 1.1f));
}

/// Cruises over the map, and is steered by the arrow keys.
struct Pilot : Component {
    float speed = 60;  ///< Map cells per second.

    void Update() override {
        constexpr float kHorizonRow = 290;
        Node& node = GetNode();
        const float yaw = node.EulerAngles().y + 45 * Input::GetAxis("Horizontal") * Time::Delta();
        // Yaw 0 flies towards +y and yaw 90 towards +x, which has to agree with the way that
        // DrawRow looks.
        const Vector3 velocity(speed * std::sin(yaw * kDegToRad), speed * std::cos(yaw * kDegToRad),
                               60 * Input::GetAxis("Vertical"));
        // The horizon's row goes in as the pitch, because VoxelTerrain reads that angle as pixels.
        node.SetPose(node.Position() + velocity * Time::Delta(), Euler(kHorizonRow, yaw, 0));
    }
    void OnGUI() override {
        VoxelTerrain& terrain = *GetComponent<VoxelTerrain>();
        DebugGui::Window("Voxel terrain", {-1, 1}, [&] {
            DebugGui::Label(fmt::format("{} lines; the arrow keys steer", terrain.linesDrawn));
            DebugGui::Slider("Speed", speed, 0, 300);
            DebugGui::Slider("Height scale", terrain.scale_height, 10, 200);
            DebugGui::Slider("Distance", terrain.distance, 200, 6000);
        });
    }
};

void BuildVoxels(Node& scene) {
    Image heights(kMapSide, kMapSide);
    Image colors(kMapSide, kMapSide);
    ParallelFor(kMapSide, [&](int y) {
        // The first cell of a row is sea, so 0 is its true neighbour. As a local of the row it
        // also lets the rows run in parallel.
        float toTheLeft = 0;
        for (int x = 0; x < kMapSide; ++x) {
            const float height = IslandHeight(Vector2(x, y) / static_cast<float>(kMapSide));
            heights.Set(x, y, {height, 0, 0});
            colors.Set(x, y,
                       IslandColor(height, 150 * (height - std::exchange(toTheLeft, height))));
        }
    });

    AddDaylight(scene);
    Node& viewer = scene.AddChild("Viewer", {430, -120, 140}, Euler(0, 12, 0));
    viewer.AddComponent<Camera>();
    viewer.AddComponent<Pilot>();
    VoxelTerrain& terrain = viewer.AddComponent<VoxelTerrain>();
    // Both maps must be set before the terrain's Start, which copies their pixels.
    terrain.mapHeightImage = std::make_shared<Texture>(std::move(heights));
    terrain.mapColorImage = std::make_shared<Texture>(std::move(colors));
    terrain.scale_height = 130;
    // Nearly three map sides, so the islands are seen to repeat.
    terrain.distance = 3000;
}

struct DetailDial : Component {
    void OnGUI() override {
        DebugGui::Window("Terrain detail", {-1, 1}, [this] {
            // The dial turns newError, since TerrainScale overwrites the terrain's own value in
            // every frame.
            DebugGui::Slider("Pixel error", GetComponent<TerrainScale>()->newError, 0, 80);
            DebugGui::Label(fmt::format("{} triangles",
                                        GetComponent<Terrain>()->mesh->Data().indices.size() / 3));
        });
    }
};

void BuildTerrainDetail(Node& scene) {
    // 129 is 2^7 + 1, as SetHeights needs.
    HeightGrid grid{.side = 129, .spacing = 2};
    for (int i = 0; i < grid.side * grid.side; ++i) {
        // Dividing by side - 1 puts the last sample of a row at exactly 1, on the island's far
        // edge.
        grid.heights.push_back(
            45 * IslandHeight(Vector2(i % grid.side, i / grid.side) / (grid.side - 1.0f)));
    }
    AddDaylight(scene);
    scene.AddChild("Camera", {0, 95, -170}, Euler(30, 0, 0)).AddComponent<Camera>();
    Node& node = scene.AddChild("Terrain");
    Terrain& terrain = node.AddComponent<Terrain>();
    terrain.materials = {Material::Make("lit", {{"_Color", Color::Hex(0x74a045)}})};
    terrain.SetHeights(grid);
    node.AddComponent<TerrainScale>().newError = 10;
    node.AddComponent<DetailDial>();
}

const WorkshopScene kVoxels("voxel-terrain",
                            "A flight over islands that are drawn as upright lines", BuildVoxels);
const WorkshopScene kDetail("terrain-detail", "A terrain and the dial for its pixel error",
                            BuildTerrainDetail);

}  // namespace
}  // namespace quib
