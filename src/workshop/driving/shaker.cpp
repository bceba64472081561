// The small vehicle components that no truck of the game carries, fitted to one that stands still.
#include "content/modeling/primitives.h"
#include "content/outdoors.h"
#include "content/trucks/standalone_truck.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "truck/truck_main_slave.h"
#include "vehicle/chassis/body_forces.h"
#include "vehicle/chassis/body_setup.h"
#include "vehicle/parts/accessories.h"
#include "vehicle/parts/linkage.h"
#include "workshop/driving/obstacles.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

// The colour goes into the mesh, and the material is a plain "lit" one.
void Show(Node& node, Shape shape, uint32_t color) {
    MeshRenderer::Add(node, shape.Paint(Color::Hex(color)).ToMesh(), Material::Make("lit"));
}

// Does its work once, in Start: it loads the truck and hangs the components on it, which then run
// by themselves.
class ShakenTruck : public Component {
public:
    void Start() override {
        Node& truck = LoadStandaloneTruck("ZEre").GetNode();
        auto& noise = truck.AddComponent<RoadPhysicsNoise>();
        noise.winchForce = 150;
        // As an impulse the number is a change of momentum that the length of a step does not
        // scale, so the mode and the 150 belong together.
        noise.forceMode = ForceMode::Impulse;
        truck.AddComponent<Reset>();

        Node& shaft = truck.AddChild("Power take-off", {0, 0.2f, -2.8f});
        Show(shaft, Box({0.3f, 0.08f, 0.8f}, 0.02f), 0xe0412e);
        shaft.AddComponent<Driveline>().isDrivetrain = true;

        Node& projector = truck.AddChild("Projector");
        // The cone widens along the node's forward axis, which shows which way the projector
        // points.
        Show(projector, Cone(kZero, kForward * 0.6f, 0.1f, 0.35f), 0x30343a);
        projector.AddComponent<BlobShadowController>();
    }
};

void BuildShaker(Node& scene) {
    AddDaylight(scene);
    AddPlain(scene, 400);
    // The yaw aims at the origin, where the truck is loaded by default: from x = -12, z = -8 the
    // angle is atan(12 / 8), about 56 degrees.
    scene.AddChild("Camera", {-12, 5, -8}, Euler(4, 56, 0)).AddComponent<Camera>();
    scene.AddChild("Rig").AddComponent<ShakenTruck>();
}

const WorkshopScene kScene("shaker", "Road noise, the reset, a driveshaft and a shadow projector",
                           BuildShaker);

}  // namespace
}  // namespace quib
