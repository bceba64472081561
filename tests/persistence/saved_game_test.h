/// A small catalogue and a selected truck that has options but nothing to drive with.
#pragma once

#include "platform/physics.h"
#include "support/runtime_test.h"
#include "truck/suspension_model.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "world/levels/truck_and_level_manager.h"

namespace quib {

class SavedGameTest : public RuntimeTest {
protected:
    static constexpr Vector3 kStart{100, 20, 50};
    static constexpr float kStartYaw = 30;

    SavedGameTest() { BuildScene(); }

    void BuildScene() {
        Scenes::CreateNode("Catalogue").AddComponent<TruckAndLevelManager>([](auto& catalogue) {
            catalogue.truckList = {"ZEre", "Mule"};
            catalogue.socialIAP = {"Link", "Video"};
            catalogue.levels = {{"Level1", {kStart, {0, kStartYaw, 0}}, true, 0, 1, 3, 1},
                                {"Level2", {}, false, 0, 1, 1, 1}};
        });
        master = Scenes::CreateNode("Configurator").AddComponent<TruckMainMaster>();
        truck = Scenes::CreateNode("ZEre", BuildTruck).GetComponent<TruckMainSlave>();
        master->selectedTruck = truck;
        master->currentTruckName = "ZEre";
    }

    Handle<TruckMainMaster> master;
    Handle<TruckMainSlave> truck;

private:
    static void BuildTruck(Node& root) {
        root.AddComponent<Rigidbody>();
        TruckMainSlave& truck = root.AddComponent<TruckMainSlave>();
        truck.wheelOptions = {1, {10, 12}, 0, {15, 17}, 1, {31, 33, 35}, 0, {0, 1}, 0, {0, 1}};
        for (const float z : {1.5f, -1.5f}) {
            auto& model = root.AddChild("Axle", {0, 0, z}).AddComponent<SuspensionModel>();
            model.suspensionOptions = {.lifts = {0, 2, 4}, .widths = {0, 2}};
            model.defaultHeightIndex = 1;
            (z > 0 ? truck.frontSuspensions : truck.rearSuspensions).emplace_back(model);
        }
        truck.bodyParts = root.AddChild("Parts");
        for (const char* name : {"1_rack", "03_bumper", "12abc", "p13_bar"}) {
            truck.bodyParts->AddChild(name).SetActive(name[0] == '1');
        }
    }
};

}  // namespace quib
