/*
 * Stands a full truck beside its proxy so that the two can be compared. A routine gives the truck
 * random options, reads them back as a byte array and a short array, and passes these to the
 * proxy. It then waits and starts again, for as long as it runs.
 */
#include "content/outdoors.h"
#include "content/trucks/standalone_truck.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "workshop/driving/obstacles.h"
#include "workshop/trucks/truck_main_proxy.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

/// Gives the real truck other options every few seconds, and the proxy its description.
class ProxyBench final : public Component {
public:
    void Start() override { StartRoutine(Compare()); }

private:
    Routine Compare() {
        constexpr float kInterval = 3;
        TruckMainSlave& truck = LoadStandaloneTruck("ZEre", {-1.8f, 0, 0});
        Node& standIn = *Resources::InstantiateWith("ZEre/ZEre", TruckMainProxy::ReplaceVehicle);
        TruckMainProxy& proxy = *standIn.GetComponent<TruckMainProxy>();
        // Set once and left alone, while the options change with each round.
        proxy.wheelAngularVelocity = 2;
        proxy.steering = -0.6f;

        const auto pick = [](int count) { return Random::Shared().RangeInt(0, count); };
        while (true) {
            TruckMainMaster& master = *TruckMainMaster::Instance();
            master.SetSuspensionOption(truck,
                                       {pick(3), pick(3), pick(4), pick(4), pick(4), pick(4)});
            master.SetWheelOption(truck, {pick(5), pick(6), pick(3), pick(6), pick(6)});
            // Has to follow both option calls, or the proxy would be given the choice of the round
            // before.
            const auto attributes = TruckMainMaster::GetMultiplayerTruckAttributes(truck);
            proxy.ApplyAttributes(attributes.GetByteArray(), attributes.GetShortArray());
            standIn.SetPose({1.8f, 1, 0}, kIdentity);
            co_await Seconds(kInterval);
        }
    }
};

void BuildProxyBench(Node& scene) {
    AddDaylight(scene);
    AddPlain(scene, 400);
    // From x 3 and z 8, a heading of 200 degrees crosses z 0 near x 0.1, about midway between the
    // trucks at -1.8 and 1.8.
    scene.AddChild("Camera", {3, 2.2f, 8}, Euler(10, 200, 0)).AddComponent<Camera>();
    scene.AddChild("Bench").AddComponent<ProxyBench>();
}

const WorkshopScene kScene("truck-proxy", "A truck beside its light stand-in", BuildProxyBench);

}  // namespace
}  // namespace quib
