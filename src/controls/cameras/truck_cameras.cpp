/*
 * Selects which of the truck's mounts is active and puts the gameplay camera on it. Init switches
 * all mounts off and selects the first view; after that, selections by name, by step or by
 * repetition end in SetCamera(Node&), which leaves the old mount, records the new one and updates
 * the cab effects and the number on screen. cameraIndex always counts in allCameras, while
 * activeCameras only limits what a step may reach.
 */
#include "controls/cameras/truck_cameras.h"

#include "controls/cameras/camera_bobble.h"
#include "controls/cameras/gameplay_camera.h"
#include "controls/settings/camera_settings_gui.h"
#include "objectives/on_screen_message_manager.h"
#include "platform/log.h"
#include "platform/realtime.h"
#include "platform/ui/widgets/label.h"

namespace quib {

void TruckCameras::Init() {
    if (Realtime::InRoom() && netView && !netView->IsMine() && !netView->IsSceneView()) {
        Log::Error("Here in TruckCameras");
        GetNode().Destroy();
        return;
    }
    SetEnabled(true);
    if (const auto rig = GameplayCamera::Instance()) cameraMain = rig->GetNode();
    // SetCamera switches off only the mount selected before, so the others have to be inactive
    // from the start.
    for (const Handle<Node>& mount : allCameras) mount->SetActive(false);
    activeCameras = allCameras;
    // At the root of the scene these mounts are no longer carried along by the truck, nor
    // destroyed with it, hence the last line of OnDestroy.
    offboardCameras->SetParent({});
    SetCamera("Follow");
}

void TruckCameras::SetCamera(std::string_view name) {
    if (const Handle<Node> mount = FindMount(name)) SetCamera(*mount);
}

void TruckCameras::SetCamera(Node& mount) {
    // Must run while cameraIndex still belongs to the old mount, as LeaveSelected uses it to end
    // the cab effects. Selecting the same mount again skips this, so its behaviour is not
    // restarted.
    if (selectedCamera && selectedCamera.Get() != &mount) LeaveSelected();
    selectedCamera = mount;
    cameraIndex = std::ranges::find(allCameras, selectedCamera) - allCameras.begin();
    mount.SetActive(true);
    if (cameraIndex == kCabCameraIndex) SetCabEffects(true);
    if (const auto rig = GameplayCamera::Instance()) rig->RideOn(mount);
    OnScreenMessageManager::SetCameraNumber(cameraIndex + 1);
}

void TruckCameras::SetCurrentCamera() {
    if (selectedCamera) SetCamera(*selectedCamera);
}

void TruckCameras::IncrementCamera() {
    const int count = std::ssize(allCameras);
    for (int step = 1; step < count; ++step) {
        // With five mounts and index 3 selected, it tries 4, 0, 1 and 2, and the first that passes
        // both tests wins.
        const int index = (cameraIndex + step) % count;
        if (CameraSettingsGUI::IsCameraActive(index) &&
            std::ranges::count(activeCameras, allCameras[index]) > 0) {
            return SetCamera(*allCameras[index]);
        }
    }
    // Nothing else can be reached, so the current mount is selected again.
    SetCurrentCamera();
}

void TruckCameras::AddActiveCamera(std::string_view name) {
    if (const Handle<Node> mount = FindMount(name)) activeCameras.push_back(mount);
}

void TruckCameras::RemoveActiveCamera(std::string_view name) {
    // Removes all entries of the mount, even if it was added more than once.
    std::erase(activeCameras, FindMount(name));
}

void TruckCameras::Update() {
    // The request is cleared as it is read, so several in one frame make a single step.
    if (std::exchange(changeCameras, false)) IncrementCamera();
}

void TruckCameras::OnDestroy() {
    // A truck may go at any moment, as when the connection drops, and must not take the camera
    // along.
    const auto rig = GameplayCamera::Instance();
    // The camera may be riding elsewhere by now, and is released only if it would go with the
    // mount.
    if (rig && selectedCamera && rig->GetNode().IsUnder(*selectedCamera)) rig->RideOn({});
    if (offboardCameras) offboardCameras->Destroy();
}

Handle<Node> TruckCameras::FindMount(std::string_view name) const {
    const auto found = std::ranges::find_if(
        allCameras, [name](const Handle<Node>& mount) { return mount && mount->name == name; });
    return found == allCameras.end() ? nullptr : *found;
}

void TruckCameras::LeaveSelected() {
    selectedCamera->SetActive(false);
    if (cameraIndex == kCabCameraIndex) SetCabEffects(false);
}

void TruckCameras::SetCabEffects(bool isOn) {
    const auto bobble = GetNode().GetComponentInChildren<CameraBobble>(Search::All);
    if (bobble) isOn ? bobble->TurnOn() : bobble->TurnOff();
}

}  // namespace quib
