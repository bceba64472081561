/*
 * Fills the catalogue from the truck offers, creates the configurator, and spawns trucks that the
 * configurator then connects. SpawnStockTruck reaches it through TruckMainMaster's instance, so
 * AddTruckManagers has to come first.
 */
#include "workshop/controls/stock_truck.h"

#include "content/trucks/trucks.h"
#include "platform/resources.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "vehicle/control/car_controller.h"
#include "world/levels/truck_and_level_manager.h"

namespace quib {

void AddTruckManagers(Node& scene) {
    auto& catalogue = scene.AddChild("Catalogue").AddComponent<TruckAndLevelManager>();
    // The two lists are filled in step, so one index finds both a truck's name and its price.
    for (const auto& [name, price] : TruckOffers()) {
        catalogue.truckList.push_back(name);
        catalogue.truckPriceList.push_back(price);
    }
    scene.AddChild("Configurator").AddComponent<TruckMainMaster>();
}

Node& SpawnStockTruck(const std::string& name) {
    // A truck's prefab bears the same name as its folder, hence the name twice.
    Node& node = *Resources::Instantiate(name + "/" + name, {}, kUp);
    node.name = name;
    TruckMainSlave& truck = *node.GetComponent<TruckMainSlave>();
    truck.Init();
    TruckMainMaster::Instance()->SetupTruckConnections(truck);
    truck.carController->isClutchHeldByGame = false;
    return node;
}

}  // namespace quib
