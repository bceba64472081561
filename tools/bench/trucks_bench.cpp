#include "bench/bench.h"
#include "content/content.h"
#include "content/trucks/standalone_truck.h"
#include "content/trucks/trucks.h"
#include "platform/application.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "truck/parts/combine_meshes.h"
#include "truck/parts/parts_catalogue.h"
#include "truck/truck_main_slave.h"

namespace quib {
namespace {

/// In each category the option with the most parts, since spare wheels are drawn on their own.
void FitCostliestParts(Node& truck) {
    for (const auto& [name, category] : LoadPartsCatalogue(truck)) {
        const Group& costliest =
            *std::ranges::max_element(category.groups.rbegin(), category.groups.rend(), {},
                                      [](const Group& group) { return group.parts.size(); });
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
    scene.AddChild("Camera", {0, 1, -12}).AddComponent<Camera>();

    double slowest = 0;
    Graphics::Statistics worst;
    const std::vector<TruckOffer> offers = TruckOffers();
    for (const auto& [name, price] : offers) {
        const Stopwatch watch;
        TruckMainSlave& truck = LoadStandaloneTruck(name);
        slowest = std::max(slowest, watch.Seconds());

        FitCostliestParts(truck.GetNode());
        truck.Combiner().Combine();
        application.RunFrame();
        worst.sceneDrawCalls = std::max(worst.sceneDrawCalls, Graphics::LastFrame().sceneDrawCalls);
        worst.triangles = std::max(worst.triangles, Graphics::LastFrame().triangles);
        truck.GetNode().DestroyNow();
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
