// The trucks side by side, each in its bay. Drag to go along the row.
#include "content/modeling/primitives.h"
#include "content/outdoors.h"
#include "content/trucks/trucks.h"
#include "content/ui/kit.h"
#include "garage/garage_drag_camera.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "vehicle/control/car_controller.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

// The width is also the distance between bays, so that their floors join up.
constexpr Vector3 kBaySize{4.4f, 0.4f, 9};

class Bay final : public Component {
public:
    // The bay's node carries the truck's name, which serves as both folder and file of the
    // resource. The truck starts one unit above the floor.
    void Start() override {
        const std::string& name = GetNode().name;
        TruckMainSlave& truck = *Resources::Instantiate(name + "/" + name, GetNode(), kUp)
                                     ->GetComponent<TruckMainSlave>();
        truck.Init();
        truck.carController->SetEnabled(false);
        // Hands the truck the very options it came with, so that the master applies them
        // unchanged. This needs the TruckMainMaster that BuildBays adds.
        TruckMainMaster::Instance()->SetSuspensionOption(truck, truck.suspensionOption);
        TruckMainMaster::Instance()->SetWheelOption(truck, truck.wheelOption);
    }
};

Node& AddBay(Node& scene, const std::string& truckName, float x) {
    Node& bay = scene.AddChild(truckName, kRight * x);
    // Lowered by half its thickness, so that the top of the floor is level with the bay's origin.
    Node& floor = bay.AddChild("Floor", -kUp * kBaySize.y / 2.0f);
    floor.SetLayer(Layer::Ground);
    floor.AddComponent<BoxCollider>().SetSize(kBaySize);
    MeshRenderer::Add(floor, Box(kBaySize, 0.08f).Paint(Color::Hex(0x8b9199)).ToMesh(),
                      Material::Make("lit"));
    bay.AddComponent<Bay>();
    return bay;
}

void BuildBays(Node& scene) {
    AddDaylight(scene);
    scene.AddChild("Configurator").AddComponent<TruckMainMaster>();
    auto& drag = kit::Cover(kit::Screen(scene, "UI"), "Row", kClear)
                     .GetNode()
                     .AddComponent<GarageDragCamera>();
    // Turned by 180 degrees, the camera looks back along z, and its right is towards negative x.
    // That is why the row grows in that direction.
    drag.draggableCamera = scene.AddChild("Camera", {0, 2.6f, 8}, Euler(12, 180, 0));
    drag.draggableCamera->AddComponent<Camera>();
    drag.endsBuffer = 1;
    for (const TruckOffer& offer : TruckOffers()) {
        // The count is read before the new bay is added, which puts the bays at 0, -4.4, -8.8 and
        // so on.
        drag.centerOfBays.push_back(
            AddBay(scene, offer.name, -kBaySize.x * drag.centerOfBays.size()));
    }
}

const WorkshopScene kScene("bays", "The trucks in a row of bays, for a camera that is dragged",
                           BuildBays);

}  // namespace
}  // namespace quib
