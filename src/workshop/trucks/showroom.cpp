// Every truck as it is sold and, far ahead of it, as it may become. Left and right walk along the
// trucks, up and down around one, N fits every category's next part, T the next wheels, S the next
// suspension, M throws mud, and I looks from inside.
#include "content/modeling/primitives.h"
#include "content/outdoors.h"
#include "content/trucks/trucks.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "truck/configure/steps.h"
#include "truck/suspension_model.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"
#include "vehicle/control/car_controller.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

constexpr float kSpacing = 12;  // Wide enough to walk around each truck.
constexpr float kDropHeight = 1;

struct Stand {
    float bearing;  ///< From the nose towards the right, degrees.
    float tilt;
    float distance;
    Vector3 target;  ///< From the truck's origin.
};

constexpr Stand kStands[] = {
    {38, 10, 8.6f, {0, 0.68f, 0.3f}},   {90, 2, 8.5f, {0, 0.75f, 0}},
    {145, 16, 8.2f, {0, 0.75f, -0.2f}}, {-12, 3, 6.5f, {0, 0.7f, 1}},
    {180, 18, 8, {0, 0.8f, 0}},         {50, -1, 3.6f, {0.5f, 0.25f, 1.5f}},
    {-55, 22, 4, {0, 1.1f, 0.5f}},
};

// Start fills the list of exhibits, Update turns key presses into a choice of truck, stand and
// parts, and LateUpdate places the camera accordingly. Update and LateUpdate index the list
// directly, so there must be at least one truck on offer.
class Showroom final : public Component {
public:
    Handle<Camera> camera;

    void Start() override {
        const std::vector<TruckOffer> offers = TruckOffers();
        // All stock trucks come first in the list, then all the built-up ones, so stepping past
        // the last stock truck leads to the first built-up one. The flag counts as 0 or 1 and puts
        // the second row 20 * 12 = 240 units ahead.
        for (const bool isBuiltUp : {false, true}) {
            for (size_t i = 0; i < offers.size(); ++i) {
                Exhibit& exhibit = AddExhibit(
                    offers[i].name, {i * kSpacing, kDropHeight, isBuiltUp * 20 * kSpacing});
                if (isBuiltUp) BuildUp(exhibit, static_cast<int>(i));
            }
        }
    }

    void Update() override {
        const auto step = [](const char* down, const char* up) {
            // Gives 1, -1 or 0, and two opposite keys pressed in the same frame cancel out.
            return Input::WasKeyPressed(up) - Input::WasKeyPressed(down);
        };
        shown = StepAround(shown, step("leftArrow", "rightArrow"), exhibits);
        stand = StepAround(stand, step("downArrow", "upArrow"), kStands);
        isInCab ^= Input::WasKeyPressed("i");

        Exhibit& exhibit = exhibits[shown];
        TruckMainSlave& truck = *exhibit.truck;
        if (Input::WasKeyPressed("n")) FitParts(exhibit, exhibit.look + 1);
        if (Input::WasKeyPressed("m")) truck.dirt.AddMud(1, 0.34f);
        if (Input::WasKeyPressed("t")) {
            Master().TireSelect(truck, truck.wheelOption.tireIndex + 1, true);
            Master().WheelSelect(truck, truck.wheelOption.wheelIndex + 1, true);
        }
        if (Input::WasKeyPressed("s")) {
            // The step starts from the front type, and the result is used for both of the first
            // two options.
            const int type =
                StepAround(truck.suspensionOption.frontSuspTypeIndex, 1, truck.frontSuspensions);
            Master().SetSuspensionOption(truck, {type, type, 1, 1});
        }
    }

    // Comes after Update, so that the camera already shows this frame's choice.
    void LateUpdate() override {
        const Exhibit& exhibit = exhibits[shown];
        const auto& [bearing, tilt, distance, target] = kStands[stand];
        // The bearing says where the camera stands, and it has to look the opposite way. At
        // bearing 90 it faces 270 degrees, towards negative x, and so stands on the truck's right.
        const Quaternion facing = isInCab ? exhibit.cab->Rotation() : Euler(tilt, 180 + bearing, 0);
        // Stepping back from the target along the view direction keeps the target in the middle of
        // the picture at any distance.
        const Vector3 outside =
            exhibit.truck->GetNode().Position() + target - facing * kForward * distance;
        camera->GetNode().SetPose(isInCab ? exhibit.cab->Position() : outside, facing);
        camera->fieldOfView = isInCab ? 60 : 26;
    }

private:
    struct Exhibit {
        Handle<TruckMainSlave> truck;
        Handle<Node> cab;
        PartsCatalogue catalogue;
        int look = 0;
    };

    static TruckMainMaster& Master() { return *TruckMainMaster::Instance(); }

    Exhibit& AddExhibit(const std::string& name, Vector3 place) {
        Node& node = *Resources::Instantiate(name + "/" + name, GetNode(), place);
        node.name = name;
        TruckMainSlave& truck = *node.GetComponent<TruckMainSlave>();
        truck.Init();
        truck.carController->SetEnabled(false);
        Master().SetSuspensionOption(truck, truck.suspensionOption);
        Master().SetWheelOption(truck, truck.wheelOption);
        // The reference holds only until the next exhibit is added, since the vector may then move
        // its elements. Start is done with it by that time.
        return exhibits.emplace_back(
            Exhibit{truck, node.FindDeep("Cab"), LoadPartsCatalogue(node)});
    }

    /// Counts through each category's parts, and passes over having none.
    static void FitParts(Exhibit& exhibit, int look) {
        // Stored as it comes, without wrapping, because each category has its own number of
        // groups.
        exhibit.look = look;
        for (const auto& [name, category] : exhibit.catalogue) {
            const int count = static_cast<int>(category.groups.size());
            // Brings any look into range, negative ones too: with three groups, -1 gives 2 and 3
            // gives 0. A category must have at least one group, as a remainder by zero is
            // undefined.
            int chosen = (look % count + count) % count;
            // An empty first handle means that this choice fits no part, and the last group is
            // taken instead.
            if (!category.groups[chosen].parts.front()) chosen = count - 1;
            for (int group = 0; group < count; ++group) {
                for (const Handle<Node>& part : category.groups[group].parts) {
                    if (part) part->SetActive(group == chosen);
                }
            }
        }
    }

    static void BuildUp(Exhibit& exhibit, int variant) {
        constexpr uint32_t kPaints[] = {0xeeeae0, 0xf5c518, 0x6f7d4a, 0xcdb488, 0xc4161c, 0x7fd320};
        TruckMainSlave& truck = *exhibit.truck;
        // Variants 2, 5, 8 and so on get type 2, the others type 1.
        const int type = variant % 3 == 2 ? 2 : 1;
        Master().SetSuspensionOption(truck, {type, type, 2, 2, 2, 2});
        // The offsets make neighbouring trucks differ. Both indices wrap to 0 at variant 4.
        Master().SetWheelOption(truck, {3, 4, 3, (variant + 2) % 6, (variant + 1) % 5});
        truck.ChangeColor(ColorType::Body, Color::Hex(kPaints[variant % std::size(kPaints)]));
        // Even variants get -2 and odd ones -1, which FitParts wraps to the last but one and the
        // last group of a category.
        FitParts(exhibit, variant % 2 - 2);
    }

    std::vector<Exhibit> exhibits;
    int shown = 0;
    int stand = 0;
    bool isInCab = false;
};

void BuildShowroom(Node& scene) {
    AddDaylight(scene);
    // Half a unit down, so that the top of the ground, which is one unit thick, lies at height 0.
    Node& ground = scene.AddChild("Ground", -kUp / 2.0f);
    const Vector3 size(3000, 1, 3000);
    ground.SetLayer(Layer::Ground);
    ground.AddComponent<BoxCollider>().SetSize(size);
    MeshRenderer::Add(
        ground,
        Box(size).Slice(Axis::X, 150).Slice(Axis::Z, 150).Paint(Color::Hex(0xb9a888)).ToMesh(),
        Material::Make("lit"));

    // Showroom gets at the master through its instance as soon as it starts, so the scene must
    // have one.
    scene.AddChild("Configurator").AddComponent<TruckMainMaster>();
    Camera& camera = scene.AddChild("Camera").AddComponent<Camera>();
    // Keeps the near parts of the cab in the picture when looking from inside.
    camera.nearClipPlane = 0.1f;
    scene.AddChild("Showroom").AddComponent<Showroom>().camera = camera;
}

const WorkshopScene kScene("trucks", "Every truck, stock and built up", BuildShowroom);

}  // namespace
}  // namespace quib
