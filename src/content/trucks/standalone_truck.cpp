/*
 * Brings up one truck without the main scene. The managers come first, because connecting the
 * truck goes through TruckMainMaster. The truck is then made high in the air, initialised and
 * connected, and only after that measured and moved to its place, since its height depends on the
 * wheels as fitted.
 */
#include "content/trucks/standalone_truck.h"

#include "content/trucks/trucks.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "truck/wheel_model.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/wheel/wheel.h"
#include "world/levels/truck_and_level_manager.h"

namespace quib {
namespace {

void AddMissingManagers() {
    if (!TruckMainMaster::Instance())
        Scenes::CreateNode("Configurator").AddComponent<TruckMainMaster>();
    if (TruckAndLevelManager::Instance()) return;
    Scenes::CreateNode("Catalogue").AddComponent<TruckAndLevelManager>([](auto& catalogue) {
        for (const TruckOffer& offer : TruckOffers()) catalogue.truckList.push_back(offer.name);
        catalogue.levels = {{.name = "Level1"}};
    });
}

/// From the truck's origin down to the bottom of its lowest tyre.
float Height(const TruckMainSlave& truck) {
    float height = 0;
    for (const Handle<WheelModel>& model : truck.wheels) {
        const Vector3 hub =
            truck.GetNode().InverseTransformPoint(model->wheel->GetNode().Position());
        // A hub below the origin has a negative y, so a radius of 0.5 and a hub at -0.3 give 0.8.
        height = std::max(height, model->wheel->radius - hub.y);
    }
    return height;
}

}  // namespace

TruckMainSlave& LoadStandaloneTruck(const std::string& name, Vector3 place, Quaternion rotation) {
    // Out of reach of any ground while its suspension is fitted.
    constexpr Vector3 kWorkbench{0, 900, 0};
    AddMissingManagers();
    Node& node = *Resources::Instantiate(name + "/" + name, {}, kWorkbench);
    node.name = name;
    TruckMainSlave& truck = *node.GetComponent<TruckMainSlave>();
    truck.Init();
    TruckMainMaster::Instance()->SetupTruckConnections(truck);
    truck.carController->isClutchHeldByGame = false;
    // The offset follows the truck's own up, so its tyres also meet ground that is tilted by
    // `rotation`.
    node.SetPose(place + rotation * kUp * Height(truck), rotation);
    return truck;
}

}  // namespace quib
