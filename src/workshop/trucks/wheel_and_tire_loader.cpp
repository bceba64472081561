// Tries the way in which tyres are changed: a wheel takes the material of a model that is then let
// go.
#include "content/outdoors.h"
#include "content/trucks/wheels/wheel_renderer.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "workshop/workshop_scene.h"
#include "world/levels/unload_assets_manager.h"

namespace quib {
namespace {

// The scene registers the prefab under this key and the loader instantiates it by the same one.
constexpr const char* kTestTire = "Tires/TireTest";

class WheelAndTireLoader final : public Component {
public:
    void Start() override { StartRoutine(LoadWheelAndTire()); }

private:
    // The swap stands between two unloads. The second comes when only the wheel and the prefab's
    // own builder may still hold the material, so a material lost too early would show on the
    // wheel.
    Routine LoadWheelAndTire() {
        co_await NextFrame();
        UnloadAssetsManager::Unload();
        co_await NextFrame();
        Node& model = *Resources::Instantiate(kTestTire);
        // Slot 0 holds the tyre and slot 1 the rim, as BuildTireLoader fills them, so the rim
        // keeps its material.
        GetComponent<Renderer>()->materials.at(0) = model.GetComponent<Renderer>()->materials.at(0);
        model.Destroy();
        co_await NextFrame();
        UnloadAssetsManager::Unload();
    }
};

void BuildTireLoader(Node& scene) {
    Resources::RegisterPrefab(kTestTire, [] {
        // The capture holds tyre material 2 for as long as the builder itself lives.
        return [tire = WheelRenderer::TireMaterial(2)](Node& node) {
            MeshRenderer::Add(node, nullptr, tire);
        };
    });
    AddDaylight(scene);
    scene.AddChild("Assets").AddComponent<UnloadAssetsManager>();
    scene.AddChild("Camera", {-0.7f, 0, 1.2f}, Euler(0, 150, 0)).AddComponent<Camera>();

    Node& wheel = scene.AddChild("Wheel", kZero, Euler(0, -80, 0));
    auto& renderer = wheel.AddComponent<WheelRenderer>();
    // The wheel starts with tyre 0 while the prefab carries tyre 2, so the swap can be seen.
    renderer.materials = {WheelRenderer::TireMaterial(0), WheelRenderer::RimMaterial(0)};
    renderer.size = {0.48f, 0.24f, 0.34f};
    wheel.AddComponent<WheelAndTireLoader>();
}

const WorkshopScene kScene("tire-loader", "A wheel that loads another tyre", BuildTireLoader);

}  // namespace
}  // namespace quib
