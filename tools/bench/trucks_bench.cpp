#include "bench/bench.h"
#include "content/content.h"
#include "content/trucks/trucks.h"
#include "objectives/statistics_manager.h"
#include "platform/application.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "truck/parts/combine_meshes.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "world/levels/truck_and_level_manager.h"

namespace quib {
namespace {

/// In each category the option with the most parts, since spare wheels are drawn on their own.
void FitCostliestParts(Node& truck) {
    for (const auto& [name, category] : LoadPartsCatalogue(truck)) {
        const Group& costliest = *std::ranges::max_element(category.groups.rbegin(), category.groups.rend(), {}, [](const Group& group) { return group.parts.size(); });
        for (const Group& group : category.groups) {
            for (const Handle<Node>& part : group.parts) {
                if (part) part->SetActive(&group == &costliest);
            }
        }
    }
}

void MeasureTrucks() {
    Application application({.display = Display::Offscreen, .fixedFrameTime = 0.02f});
    RegisterContent();
    Node& scene = Scenes::CreateNode("Scene");
    auto& catalogue = scene.AddChild("Catalogue").AddComponent<TruckAndLevelManager>();
    catalogue.levels = {{.name = "Level1"}};
    auto& master = scene.AddComponent<TruckMainMaster>();
    scene.AddChild("Camera", {0, 1, -12}).AddComponent<Camera>();

    double slowest = 0;
    Graphics::Statistics worst;
    const std::vector<TruckOffer> offers = TruckOffers();
    for (const auto& [name, price] : offers) {
        catalogue.truckList = {name};
        StatisticsManager::SetupStatisticsList();
        const Stopwatch watch;
        Node& node = *Resources::Instantiate(name + "/" + name);
        node.name = name;
        TruckMainSlave& truck = *node.GetComponent<TruckMainSlave>();
        truck.Init();
        master.SetupTruckConnections(truck);
        slowest = std::max(slowest, watch.Seconds());

        FitCostliestParts(node);
        truck.Combiner().Combine();
        application.RunFrame();
        worst.sceneDrawCalls = std::max(worst.sceneDrawCalls, Graphics::LastFrame().sceneDrawCalls);
        worst.triangles = std::max(worst.triangles, Graphics::LastFrame().triangles);
        node.DestroyNow();
        Resources::ReleaseUnused();
    }
    Report("trucks.count", offers.size());
    Report("trucks.load_ms", slowest * 1000);
    Report("trucks.draw_calls", worst.sceneDrawCalls);
    Report("trucks.triangles", worst.triangles);
}

const BenchGroup kGroup("trucks", MeasureTrucks);

}  // namespace
}  // namespace quib
