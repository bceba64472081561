/*
 * Adds the sun, the wheel effects, the reflection probe and the start flags to the scene itself,
 * and the managers for levels, truck, memory, ball and mud to nodes of their own.
 */
#include "content/scenes/world_managers.h"

#include "content/effects/effects.h"
#include "content/objectives/gate_models.h"
#include "content/outdoors.h"
#include "content/screens/loading_screen.h"
#include "objectives/guidance/start_flags.h"
#include "truck/truck_main_master.h"
#include "world/levels/level_manager.h"
#include "world/levels/unload_assets_manager.h"
#include "world/liquids/liquid_force_manager.h"
#include "world/props/ball.h"

namespace quib {

void AddWorldManagers(MainScene& main) {
    AddSun(main.scene);
    AddWheelEffects(main.scene);
    AddReflectionProbe(main.scene);
    auto& levels = main.AddManager<LevelManager>("Levels");
    levels.loadingWorld = AddLoadingScreen(main.scene);
    // The level manager holds the StartFlags component, not the node that AddStartFlags returns.
    levels.flags = AddStartFlags(main.scene).GetComponent<StartFlags>();
    main.AddManager<TruckMainMaster>("Configurator");
    main.AddManager<UnloadAssetsManager>("Memory");
    main.AddManager<SpawnBall>("Ball");
    auto& mud = main.AddManager<LiquidForceManager>("Mud");
    mud.currentLiquidForce = {.constantForce = 300'000};
    // The list is filled from the current force, so that force has to be set first; the two then
    // start out equal.
    mud.liquids = {mud.currentLiquidForce};
}

}  // namespace quib
