/*
 * Builds two scenes on the same ground: one with three cars that each have a setup file, and one
 * that starts without cars and gets them while it runs. The builders only assemble nodes and
 * components. StartGame, on the manager node, takes over from there: it looks up the cars by their
 * tag, the map by its node's name and the settings menu on its own node, so these must keep
 * matching.
 */
#include "content/effects/effects.h"
#include "content/modeling/primitives.h"
#include "content/outdoors.h"
#include "platform/debug_gui.h"
#include "platform/files.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "vehicle/chassis/arcader.h"
#include "vehicle/chassis/body_forces.h"
#include "vehicle/control/force_feedback.h"
#include "vehicle/drivetrain/fuel_tank.h"
#include "vehicle/effects/car_damage.h"
#include "vehicle/parts/linkage.h"
#include "workshop/demo/car_cameras.h"
#include "workshop/demo/start_game.h"
#include "workshop/demo/veltrac.h"
#include "workshop/driving/obstacles.h"
#include "workshop/tuning/instruments.h"
#include "workshop/tuning/settings_menu.h"
#include "workshop/tuning/setup.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

struct DemoCar {
    const char* name;
    // Names both the sample and its copy in the data folder, so two cars with the same file would
    // share their tuning.
    const char* setupFile;
    Color paint;
    Vector3 place;
};

constexpr DemoCar kCars[] = {
    {"Tourer", "tourer.txt", Color::Hex(0x2f78c9), {0, 0, 0}},
    {"Sprinter", "sprinter.txt", Color::Hex(0xd2382b), {4.5f, 0, 6}},
    {"Hauler", "hauler.txt", Color::Hex(0xe7ae27), {9, 0, 12}},
};

// Plain text that is tied to no input: StartGame::ReadKeys reads Page Up, Page Down, M and F12, so
// a key changed there must be changed here too.
class KeyHelp : public Component {
public:
    void OnGUI() override {
        DebugGui::Window("Keys", {1, -1}, [] {
            DebugGui::Label(
                "W A S D, Space  drive\n"
                "Left Shift      launch\n"
                "Page Up, Down   another car\n"
                "C, M            camera, map\n"
                "B, Q            settings, dashboard\n"
                "G, F2           forces, figures\n"
                "F1, F12         slow motion, shadows\n"
                "Esc             start over");
        });
    }
};

/// The car is tuned on a copy in the data folder, so the sample stays as it is.
void AddSetup(Node& car, const std::string& file) {
    // A copy from an earlier run is kept, with its tuning; a changed sample reaches the car only
    // once the old copy is deleted. A missing sample throws.
    std::filesystem::copy_file(Files::Resource("setups") / file, Files::DataFolder() / file,
                               std::filesystem::copy_options::skip_existing);
    Setup& setup = car.AddComponent<Setup>();
    setup.filePath = file;
    setup.usePersistentDataPath = true;
}

/// It runs under the floor from the front axle to the rear one, and turns with the wheels.
void AddDriveshaft(Node& car) {
    constexpr Vector3 kBelowAxle{0, -0.18f, 0};
    // Both axle nodes come from Veltrac::Build, which must have run on this car before.
    Node& shaft = car.Find("axleF")->AddChild("Driveshaft", kBelowAxle);
    MeshRenderer::Add(shaft,
                      Cylinder(kZero, kForward, 0.04f, 6).Paint(Color::Hex(0x6d7278)).ToMesh(),
                      Material::Make("lit"));
    Linkage& linkage = shaft.AddComponent<Linkage>();
    linkage.car = car;
    linkage.target = car.Find("axleR")->AddChild("Pinion", kBelowAxle);
    linkage.effectXrotation = linkage.effectYrotation = linkage.effectZrotation = true;
    linkage.shouldStretch = true;
    linkage.stretchDirection = kForward;
    linkage.isDrivetrain = true;
    linkage.drivelineAxis = Linkage::DrivelineRotationAxis::Z;
}

void AddCar(Node& scene, const DemoCar& design) {
    Node& car = scene.AddChild(design.name, design.place + kUp * Veltrac::kRideHeight);
    car.tag = "Car";
    Veltrac::Build(car, design.paint);
    car.AddComponent<AerodynamicResistance>();
    car.AddComponent<Arcader>();
    car.AddComponent<Antirollbar>().rollbarStrength = -0.001f;
    car.AddComponent<CarDamage>();
    car.AddComponent<ForceFeedback>();
    AddDriveshaft(car);
    car.AddChild("Tank").AddComponent<FuelTank>();
    car.AddChild("Wing", {0, 0.3f, -1.8f}).AddComponent<Wing>();
    // On a child of its own, because StartGame switches off the dashboard's whole node when
    // another car is chosen.
    car.AddChild("Dashboard").AddComponent<DemoDashboard>();
    car.AddChild("Fixed_Camera_Driver_View", {-0.3f, 0.52f, 0.85f});
    car.AddChild("Fixed_Camera_1", {0, 0.1f, 2.1f});
    car.AddChild("Fixed_Camera_2", {-1.25f, 0.15f, -0.2f});
    AddSetup(car, design.setupFile);
}

// StartGame gets from the camera to its controller, and from there to CarCameras, by asking the
// same node, so the three must stay together.
Camera& AddRig(Node& node) {
    node.AddComponent<CarCameras>();
    node.AddComponent<CarCamerasController>();
    return node.AddComponent<Camera>();
}

void AddGrounds(Node& scene) {
    AddDaylight(scene);
    AddPlain(scene, 1200);
    AddRamp(scene, {24, 0, 50}, 12, 2);
    AddSideSlope(scene, {-20, 0, 40}, 20);
    AddRig(scene.AddChild("Camera", {0, 2, -5})).fieldOfView = 72;

    // Not quite straight down, so that it has a yaw to follow the car with.
    Camera& map = AddRig(scene.AddChild("MapCamera", kUp * 60.0f, Euler(89, 0, 0)));
    map.orthographicSize = 30;
    map.viewport = {0.84f, 0.66f, 0.15f, 0.26f};
    map.depth = 1;
}

// StartGame looks for the menu in its Awake and needs `skidmarks` soon after, so the scene must
// still be asleep while this runs.
SettingsMenu& AddManager(Node& scene) {
    Node& manager = scene.AddChild("Manager");
    manager.AddComponent<StartGame>().skidmarks = AddWheelEffects;
    manager.AddComponent<KeyHelp>();
    return manager.AddComponent<SettingsMenu>();
}

void BuildTuning(Node& scene) {
    AddGrounds(scene);
    for (const DemoCar& car : kCars) AddCar(scene, car);
    AddManager(scene);
}

void BuildStressTest(Node& scene) {
    AddGrounds(scene);
    SettingsMenu& menu = AddManager(scene);
    // With this set StartGame leaves the cars' controllers alone, and F10 adds a car.
    menu.stressTest = true;
    menu.isEnabled = false;
}

const WorkshopScene kTuning("tuning", "Three cars with setup files, and the window to tune them",
                            BuildTuning);
const WorkshopScene kStressTest("stress-test", "Adds default cars that all follow one driver",
                                BuildStressTest);

}  // namespace
}  // namespace quib
