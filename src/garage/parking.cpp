/*
 * Creates the player's truck and places it over the level's starting point. A new truck is
 * selected, initialised and connected before it is held; placing moves the whole node and stills
 * its bodies, and parking is placing followed by the same hold.
 */
#include "garage/parking.h"

#include "garage/screens/parts_category_gui.h"
#include "platform/physics.h"
#include "platform/realtime.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "world/levels/level_manager.h"

namespace quib {
namespace {

constexpr float kDropHeight = 2;  ///< m.

void Hold(Rigidbody& body) {
    body.SetKinematic(true);
    // Height, pitch and roll stay free.
    body.SetConstraints(Freeze::PositionX | Freeze::PositionZ | Freeze::RotationY);
}

}  // namespace

Handle<TruckMainSlave> SpawnPlayersTruck(const std::string& name) {
    const std::string path = name + "/" + name;
    const Handle<Node> node =
        Realtime::InRoom() ? Realtime::Instantiate(path) : Resources::Instantiate(path);
    if (!node) return {};
    node->name = name;

    TruckMainSlave& truck = *node->GetComponent<TruckMainSlave>();
    TruckMainMaster& master = *TruckMainMaster::Instance();
    // SetWinch below works on the selected truck, so the selection must already point at this one.
    master.selectedTruck = truck;
    truck.Init();
    master.SetupTruckConnections(truck);
    PartsCategoryGUI::Instance()->SetWinch();
    Hold(*truck.body);
    return truck;
}

void PutAboveStartingPoint(TruckMainSlave& truck) {
    const LevelManager::StartingPoint start = LevelManager::GetLevelStartingPoint();
    truck.GetNode().SetPose(start.pos + kUp * kDropHeight, Euler(start.rot));
    for (const Handle<Rigidbody>& body : truck.GetNode().GetComponentsInChildren<Rigidbody>()) {
        // Kinematic bodies are not driven by velocities, so there is none to clear.
        if (body->IsKinematic()) continue;
        body->SetVelocity(kZero);
        body->SetAngularVelocity(kZero);
    }
}

void ParkAboveStartingPoint(TruckMainSlave& truck) {
    PutAboveStartingPoint(truck);
    Hold(*truck.body);
}

}  // namespace quib
