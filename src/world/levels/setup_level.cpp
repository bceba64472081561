/*
 * Prepares a world's scene as it wakes: hides the home, turns the menu cameras and the sun to the
 * starting point, clears what the last world left in the objectives and the ruts, and then sets
 * the light and air.
 */
#include "world/levels/setup_level.h"

#include "controls/menu_cameras/menu_cameras.h"
#include "objectives/objective_manager.h"
#include "platform/render/settings.h"
#include "platform/scene.h"
#include "world/levels/level_manager.h"
#include "world/marks/mudmarks.h"

namespace quib {

void SetupLevel::Awake() {
    home->SetActive(false);
    const LevelManager::StartingPoint start = LevelManager::GetLevelStartingPoint();
    if (const auto cameras = MenuCameras::Instance())
        cameras->GetNode().SetPose(start.pos, Euler(start.rot));
    if (const auto sun = Light::Instance())
        sun->GetNode().Parent()->SetEulerAngles({0, start.rot.y + kSunBearing, 0});
    ObjectiveManager::objectiveStates.reset();
    ObjectiveManager::nextGateArrow = nextGateArrow;
    if (const auto ruts = Mudmarks::Instance()) ruts->DeleteMudMarks();
    SetEnvironmentDetails();
}

void SetupLevel::SetEnvironmentDetails() const {
    if (!skyBox) return;
    skyBox->Set("_Color", skyBoxTint);
    // The fog switch is passed through unchanged because it is the player's option, set by
    // GraphicsSettingsGUI; only density and colour belong to the world.
    renderSettings = {
        skyBox,     ambientSkyLight, ambientEquatorLight, ambientGroundLight, renderSettings.fog,
        fogDensity, fogColor};
    if (const auto sun = Light::Instance()) {
        sun->color = sunLight;
        sun->intensity = lightIntensity;
    }
}

void SetupLevel::ShowHomeObjects(bool areShown) {
    for (const Handle<Node>& object : homeObjects) object->SetActive(areShown);
    home->SetActive(areShown);
}

}  // namespace quib
