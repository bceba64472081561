/// A small catalogue and a selected truck with few options and nothing to look at.
#pragma once

#include "content/content.h"
#include "content/trucks/rig.h"
#include "online/save_game_state_manager.h"
#include "platform/physics.h"
#include "support/runtime_test.h"
#include "truck/suspension_model.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "world/levels/truck_and_level_manager.h"

namespace quib {

// Builds the scene that the save tests load into. Tests reach it through `master` and `truck`,
// which BuildScene sets anew, so references taken from an earlier scene must not be used after a
// second call.
class SavedGameTest : public RuntimeTest {
protected:
    static constexpr Vector3 kStart{100, 20, 50};
    static constexpr float kStartYaw = 30;

    /// The mirror records live as long as the program, and would bring the test before's along.
    SavedGameTest() {
        SaveGameStateManager::mainSaves = {};
        SaveGameStateManager::truckConfigurationSaves.clear();
        BuildScene();
    }

    void BuildScene() {
        RegisterContent();
        Scenes::CreateNode("Catalogue").AddComponent<TruckAndLevelManager>([](auto& catalogue) {
            catalogue.truckList = {"ZEre", "Mule"};
            catalogue.socialIAP = {"Link", "Video"};
            // The location tests expect this start and yaw wherever a saved place cannot be used.
            catalogue.levels = {{"Level1", {kStart, {0, kStartYaw, 0}}, true, 0, 1, 3, 1},
                                {"Level2", {}, false, 0, 1, 1, 1}};
        });
        master = Scenes::CreateNode("Configurator").AddComponent<TruckMainMaster>();
        truck = Scenes::CreateNode("ZEre", BuildTruck).GetComponent<TruckMainSlave>();
        truck->Init();
        master->currentTruckName = "ZEre";
    }

    Handle<TruckMainMaster> master;
    Handle<TruckMainSlave> truck;

private:
    static void BuildTruck(Node& root) {
        RigDesign design = RigDesign::Standard();
        design.wheelbase = 3;
        design.wheels = {1, {10, 12}, 0, {15, 17}, 1, {31, 33, 35}, 0, {0, 1}, 0, {0, 1}};
        design.suspensions.resize(1);
        // Three lifts and two widths on a single suspension set the valid ranges: height 2 loads,
        // while height 3 or a second suspension is refused.
        design.suspensions[0].lifts = {0, 2, 4};
        design.suspensions[0].widths = {0, 2};
        TruckMainSlave& truck = *BuildRig(root, design).truck;
        // Gives the two 1s in "0,0,1,1,0,0", the suspension option of a truck with nothing saved.
        for (const FrontOrRear end : kBothEnds) truck.ActiveSuspension(end).defaultHeightIndex = 1;
        // Parts 1 and 12 start fitted, hence the default "1,12". The other names check that a
        // number is found behind a zero or a letter: a saved "3,13" must fit 03_bumper and
        // p13_bar.
        for (const char* name : {"1_rack", "03_bumper", "12abc", "p13_bar"}) {
            truck.bodyParts->AddChild(name).SetActive(name[0] == '1');
        }
    }
};

}  // namespace quib
