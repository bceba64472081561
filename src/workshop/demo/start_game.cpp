/*
 * Keeps a list of cars and gives one at a time to the driver, the cameras and the settings menu.
 * Awake finds the cameras and cars, Start quiets all cars and chooses the first, and Update then
 * reads the keys and watches the physics step. A change of car goes through ChangeCar. In a stress
 * test the controllers are left alone, and the list may start empty and grow through CreateCar.
 */
#include "workshop/demo/start_game.h"

#include "platform/input.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "vehicle/chassis/car_dynamics.h"
#include "vehicle/effects/car_debug.h"
#include "vehicle/effects/skidmarks.h"
#include "workshop/demo/car_cameras.h"
#include "workshop/demo/veltrac.h"
#include "workshop/tuning/instruments.h"
#include "workshop/tuning/settings_menu.h"
#include "workshop/tuning/setup.h"

namespace quib {
namespace {

constexpr float kLongestPressureStep = 0.02f;
constexpr float kTrailerLength = 6;

void ToggleShadows() {
    float& distance = qualitySettings.shadowDistance;
    // Switching back on restores the default distance, not one that was set before.
    distance = distance > 0 ? 0 : QualitySettings().shadowDistance;
}

}  // namespace

void StartGame::Awake() {
    FindCameras();
    settingsMenu = GetComponent<SettingsMenu>();
    Time::fixedStep = fixedTimeStep;
    if (cars.empty()) cars = Scenes::FindTagged("Car");
    std::erase(cars, nullptr);
    for (const Handle<Node>& car : cars) {
        car->SetActive(true);
        // Each car starts quiet; the one chosen gets its setup back.
        if (const auto figures = car->GetComponent<CarDebug>()) figures->SetEnabled(false);
        if (const auto setup = car->GetComponent<Setup>()) setup->SetEnabled(false);
    }
    if (skidmarks && !Skidmarks::Instance()) Scenes::CreateNode("Skidmarks", skidmarks);
}

void StartGame::FindCameras() {
    if (!carCamerasController)
        carCamerasController = Camera::Main()->GetComponent<CarCamerasController>();
    carCameras = carCamerasController->GetComponent<CarCameras>();
    if (mapCameraController) return;
    const std::vector<Handle<Node>> tagged = Scenes::FindTagged("MapCamera");
    // A tagged node wins over one that merely has the name. With neither there is no map, and the
    // later uses check for that.
    if (const Handle<Node> map = tagged.empty() ? Scenes::FindNode("MapCamera") : tagged.front()) {
        mapCameraController = map->GetComponent<CarCamerasController>();
    }
}

void StartGame::Start() {
    for (const Handle<Node>& car : cars) DisableObject(*car);
    if (!cars.empty()) ChangeCar(0, -1);
}

void StartGame::Update() {
    ReadKeys();
    if (dashBoard) dashBoard->showGUIDashboard = !carCameras->driverView;
    // The old step starts at 0, so the first Update runs the check as well.
    if (std::exchange(oldFixedDeltaTime, Time::fixedStep) != Time::fixedStep) checkFixedDeltaTime();
}

void StartGame::ReadKeys() {
    const bool wantsNext = Input::WasKeyReleased("pageUp");
    if (!cars.empty() && (wantsNext || Input::WasKeyReleased("pageDown"))) SelectNextCar(wantsNext);
    if (mapCameraController && Input::WasKeyReleased("m")) {
        Node& map = mapCameraController->GetNode();
        map.SetActive(!map.IsActive());
    }
    if (IsStressTest() && Input::WasKeyPressed("f10")) CreateCar();
    if (Input::WasKeyPressed("f12")) ToggleShadows();
}

bool StartGame::IsStressTest() const {
    return settingsMenu && settingsMenu->stressTest;
}

Handle<Node> StartGame::ChangeCar(int index, int lastIndex) {
    // With one car in the list both indices are 0: it is switched off and then on again, so this
    // must come before EnableObject.
    if (lastIndex != -1) DisableObject(*cars.at(lastIndex));
    selectedCar = cars.at(index);
    this->index = index;
    EnableObject(*selectedCar);
    const bool isTowing =
        selectedCar->tag == "Truck" && selectedCar->GetComponent<ConfigurableJoint>();
    // Set back to zero for other cars, since the same controller serves one car after another.
    carCamerasController->externalSize = isTowing ? kForward * kTrailerLength : kZero;
    carCamerasController->SetCamera(0, selectedCar, true);
    if (mapCameraController)
        mapCameraController->SetCamera(CarCamerasController::kMapPreset, selectedCar, true);
    return selectedCar;
}

void StartGame::SelectNextCar(bool next) {
    const int count = std::ssize(cars);
    // Adding count - 1 steps back without going negative: with three cars, (0 + 2) % 3 leads from
    // the first to the last.
    ChangeCar((index + (next ? 1 : count - 1)) % count, index);
}

void StartGame::EnableObject(Node& car) {
    car.SetActive(true);
    if (const auto setup = car.GetComponent<Setup>()) setup->SetEnabled(true);
    if (!IsStressTest())
        car.GetComponent<CarDynamics>()->SetController(CarDynamics::Controller::axis);
    // The search must take in inactive nodes, as DisableObject may have switched the dashboard's
    // node off.
    dashBoard = car.GetComponentInChildren<DemoDashboard>(Search::All);
    if (dashBoard) dashBoard->GetNode().SetActive(true);
    if (settingsMenu) settingsMenu->ChangeCar(car);
}

void StartGame::DisableObject(Node& car) {
    if (!IsStressTest())
        car.GetComponent<CarDynamics>()->SetController(CarDynamics::Controller::external);
    if (const auto dash = car.GetComponentInChildren<DemoDashboard>())
        dash->GetNode().SetActive(false);
    if (const auto figures = car.GetComponent<CarDebug>()) figures->SetEnabled(false);
}

void StartGame::DisableObjects(const Node& selected) {
    for (const Handle<Node>& car : cars) {
        if (car.Get() != &selected) DisableObject(*car);
    }
}

void StartGame::checkFixedDeltaTime() {
    for (const Handle<Node>& car : cars) {
        CarDynamics& chassis = *car->GetComponent<CarDynamics>();
        // The default step of 0.02 s still counts; at 0.025 s tyre pressure is off.
        chassis.tirePressureEnabled = Time::fixedStep <= kLongestPressureStep;
        if (chassis.tirePressureEnabled) chassis.SetWheelsParams();
    }
}

void StartGame::CreateCar() {
    Node& car = Veltrac::CreateNewCar();
    car.SetParent(GetNode());
    Random& random = Random::Shared();
    const float side = random.Value() < 0.5f ? -1 : 1;
    const float ahead = random.Range(10, 20);
    const float aside = side * random.Range(0, 10);
    const Node& camera = carCameras->GetNode();
    // The place is measured in the camera's frame, 10 to 20 m ahead and up to 10 m to either side,
    // but only the camera's yaw is taken over, so that the car starts level.
    car.SetPose(camera.TransformPoint({aside, 3, ahead}), Euler(0, camera.EulerAngles().y, 0));

    cars.emplace_back(car);
    // Update runs this only when the step changes, so a new car needs it here.
    checkFixedDeltaTime();
    if (settingsMenu) settingsMenu->carsNumber = std::ssize(cars);
    // The first car of an empty scene is chosen at once. It must be in the list by now, as
    // SelectNextCar takes a remainder by the count.
    if (!carCameras->target) SelectNextCar(true);
}

}  // namespace quib
