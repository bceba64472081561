/*
 * Hands the layer rules, sounds, trucks, worlds and scenes to the runtime, and in a separate step
 * asks for the first scene. Callers register before they open anything.
 */
#include "content/content.h"

#include "content/layer_matrix.h"
#include "content/scenes/main_scene.h"
#include "content/scenes/startup_scenes.h"
#include "content/sounds/synthesiser.h"
#include "content/trucks/trucks.h"
#include "content/worlds/worlds.h"
#include "platform/scene/scenes.h"

namespace quib {

void RegisterContent() {
    SetLayerMatrix();
    RegisterSounds();
    RegisterTrucks();
    RegisterWorlds();
    RegisterStartupScenes();
    Scenes::Register("MainScene", BuildMainScene);
}

void OpenFirstScene() {
    Scenes::Load(kFirstScene);
}

}  // namespace quib
