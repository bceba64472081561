#include "content/content.h"

#include "content/scenes/main_scene.h"
#include "content/scenes/startup_scenes.h"
#include "content/sounds/synthesiser.h"
#include "content/trucks/trucks.h"
#include "platform/scene/scenes.h"

namespace quib {

void RegisterContent() {
    RegisterSounds();
    RegisterTrucks();
    RegisterStartupScenes();
    Scenes::Register("MainScene", BuildMainScene);
}

void StartGame() {
    Scenes::Load(kFirstScene);
}

}  // namespace quib
