// Replacing the truck in the world, behind the screen fade.
#include "controls/cameras/gameplay_camera.h"
#include "controls/menu_cameras/menu_cameras.h"
#include "garage/cart/purchase_manager.h"
#include "garage/flexy_ramps.h"
#include "garage/parking.h"
#include "garage/screens/powertrain_selector_gui.h"
#include "garage/screens/truck_selection_gui.h"
#include "objectives/objective_manager.h"
#include "platform/clock.h"
#include "platform/physics.h"
#include "platform/realtime.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "shell/screen_fade.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "world/levels/unload_assets_manager.h"

namespace quib {
namespace {

// Seconds.
constexpr float kFadeDuration = 0.5f;
constexpr float kLandingTime = 0.9f;  ///< From the drop until the springs have caught the truck.
constexpr float kPauseAfterFade = 0.2f;

// Metres.
constexpr float kNearClip = 0.3f;
constexpr float kShadowDistance = 30;
constexpr float kShadowBias = 0.1f;

void RemoveSelectedTruck() {
    const auto truck = TruckMainMaster::SelectedTruck();
    if (!truck) return;
    // Whatever was changed since the load was asked for goes with the truck as well.
    truck->GetNode().SetActive(false);
    PurchaseManager::shoppingCart.Empty();
    // In a room the truck is taken away through Realtime, unless its view belongs to the scene;
    // such a truck, or one outside a room, is destroyed locally.
    if (Realtime::InRoom() && !truck->GetComponent<NetworkView>()->IsSceneView()) {
        Realtime::Destroy(truck->GetNode());
    } else {
        truck->GetNode().Destroy();
    }
}

/// Returns the renderers that were on.
std::vector<Handle<Renderer>> Hide(Node& truck) {
    std::vector<Handle<Renderer>> renderers = truck.GetComponentsInChildren<Renderer>();
    // Renderers that were already off are left out of the list, so HoldTruck, which enables
    // everything in it, cannot reveal them.
    std::erase_if(renderers,
                  [](const Handle<Renderer>& renderer) { return !renderer->IsEnabled(); });
    for (const Handle<Renderer>& renderer : renderers) renderer->SetEnabled(false);
    return renderers;
}

void SetUpView() {
    if (const auto camera = GameplayCamera::Instance())
        camera->cameraMain->nearClipPlane = kNearClip;
    // No distance means that the player has switched shadows off.
    if (qualitySettings.shadowDistance > 0) qualitySettings.shadowDistance = kShadowDistance;
    if (const auto sun = Light::Instance()) sun->shadowBias = kShadowBias;
}

}  // namespace

void TruckSelectionGUI::RequestLoad(int index) {
    truckIndex = index;
    isLoadWanted = true;
    isTruckLoaded = false;
    PurchaseManager::shoppingCart.Empty();
    // The flag is set before this test, so a running load finds it at its next look and a new one
    // enters its loop. Several requests during one pass leave only the last index, and so cost at
    // most one more pass, not one each.
    if (!loading.IsRunning()) loading = StartRoutine(LoadTruckIE());
}

Routine TruckSelectionGUI::LoadTruckIE() {
    while (isLoadWanted) {
        ScreenFade::Instance()->FadeOut(false, kFadeDuration, 0);
        // The camera lets go of the truck a frame before the truck is removed.
        if (const auto camera = GameplayCamera::Instance()) camera->RideOn({});
        co_await NextFrame();

        progress->GetNode().SetActive(true);
        RemoveSelectedTruck();
        co_await NextFrame();
        co_await Until(Realtime::IsSettled);

        // Nothing is awaited between here and the spawn, so a request either came earlier and has
        // its index used now, or comes later and raises the flag again.
        isLoadWanted = false;
        ShowOwnership();
        const Handle<TruckMainSlave> truck = SpawnPlayersTruck(ShownName());
        if (truck) {
            ParkAboveStartingPoint(*truck);
            activeRenderers = Hide(truck->GetNode());
        }
        if (const auto cameras = MenuCameras::Instance()) cameras->ChangeCamera("TruckSelection");
        co_await NextFrame();
        co_await HoldTruck(truck);
    }
    SetUpView();
    // Reached once no request is left, so the row comes back after the last truck and not between
    // two.
    scrollView->SetActive(true);
    isTruckLoaded = true;
}

Routine TruckSelectionGUI::HoldTruck(Handle<TruckMainSlave> truck) {
    FlexyRamps::Instance()->rampsAreOn = false;
    FlexyRamps::Instance()->CheckIfRampsButtonOn();
    co_await NextFrame();

    // A truck of a room is destroyed with the room.
    if (truck) truck->GetComponent<Rigidbody>()->SetKinematic(false);
    // The list is emptied as it is taken, and a renderer may have gone with its truck during the
    // wait.
    for (const Handle<Renderer>& renderer : std::exchange(activeRenderers, {})) {
        if (renderer) renderer->SetEnabled(true);
    }
    ObjectiveManager::HideStartGates();
    PowertrainSelectorGUI::Instance()->SetLabels();
    UnloadAssetsManager::Unload();

    co_await WaitUnlessLoadIsWanted(kLandingTime);
    // Leaving here keeps the screen dark and the progress sweep on, since LoadTruckIE goes
    // straight into another pass.
    if (isLoadWanted) co_return;
    progress->GetNode().SetActive(false);
    ScreenFade::Instance()->FadeIn();
    // The load counts as running for another 0.7 s, 0.5 s of fade and 0.2 s of pause, so IsLoading
    // stays true until the picture is clear.
    co_await WaitUnlessLoadIsWanted(kFadeDuration + kPauseAfterFade);
}

Routine TruckSelectionGUI::WaitUnlessLoadIsWanted(float seconds) {
    const double end = Time::Now() + seconds;
    co_await Until([this, end] { return isLoadWanted || Time::Now() >= end; });
}

}  // namespace quib
