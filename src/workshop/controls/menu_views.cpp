// A truck before the garage's camera rig, with the tool that frames its views.
#include "content/cameras.h"
#include "content/outdoors.h"
#include "content/trucks/trucks.h"
#include "controls/menu_cameras/menu_cameras.h"
#include "controls/menu_cameras/menu_drift_cameras.h"
#include "platform/debug_gui.h"
#include "platform/render/camera.h"
#include "platform/scene.h"
#include "truck/truck_main_slave.h"
#include "vehicle/control/car_controller.h"
#include "workshop/controls/menu_camera_tool.h"
#include "workshop/controls/stock_truck.h"
#include "workshop/driving/obstacles.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

// Keeps one truck at a time before the garage's cameras. Start fills the names before the first
// Show, which looks up the truck by index in them.
class TruckPicker final : public Component {
public:
    Handle<Node> drifter;

    void Start() override {
        for (const TruckOffer& offer : TruckOffers()) names.push_back(offer.name);
        MenuCameras::Instance()->TurnOn();
        Show();
    }

    void OnGUI() override {
        DebugGui::Window("Truck", {1, 1}, [this] {
            // Put off with After, so that the old truck and its tool are not destroyed while the
            // windows are still being drawn.
            if (DebugGui::Choice("##truck", index, names)) After(0, [this] { Show(); });
            bool isDrifting = drifter->IsActive();
            if (DebugGui::Toggle("Drifting camera", isDrifting)) drifter->SetActive(isDrifting);
        });
    }

private:
    // The old truck goes first, so there are never two that could count as the player's. Its
    // MenuCameraTool sits on it and goes too, along with a framing that was not saved.
    void Show() {
        if (truck) truck->DestroyNow();
        truck = SpawnStockTruck(names[index]);
        // Keeps the truck from being driven by the keys that frame the view.
        truck->GetComponent<CarController>()->SetEnabled(false);
        // The fields are set in the initializer so that they are there when the tool comes on and
        // starts the routine that reads its file.
        truck->AddComponent<MenuCameraTool>([this](MenuCameraTool& tool) {
            tool.rig = MenuCameras::Instance();
            tool.truckName = names[index];
            tool.file = AuthoredViewsFile(names[index]);
        });
    }

    std::vector<std::string> names;
    int index = 0;
    Handle<Node> truck;
};

// Must follow AddMenuCameras, whose instance supplies the target. That is the same node the tool
// moves, so both cameras look at one point. It stays off until the picker's toggle, and depth 1
// then draws it over cameras of a lower depth.
Node& AddDrifter(Node& scene) {
    Node& drifter = scene.AddChild("Drifter", {9, 2, 9});
    drifter.SetActive(false);
    drifter.AddComponent<Camera>().depth = 1;
    auto& drift = drifter.AddComponent<MenuHomeCamera>();
    drift.minHeight = 1;
    drift.maxDistance = 12;
    drifter.AddComponent<MenuSmoothCamera>().target = MenuCameras::Instance()->target;
    return drifter;
}

void BuildMenuViews(Node& scene) {
    AddDaylight(scene);
    AddPlain(scene, 400);
    AddMenuCameras(scene);
    AddTruckManagers(scene);
    scene.AddChild("Picker").AddComponent<TruckPicker>().drifter = AddDrifter(scene);
}

const WorkshopScene kScene("menu-views", "Frame the garage's views of each truck", BuildMenuViews);

}  // namespace
}  // namespace quib
