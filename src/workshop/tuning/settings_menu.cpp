// The car, the keys and the window's frame. The tabs are in settings_menu_tabs.cpp.
#include "workshop/tuning/settings_menu.h"

#include "platform/debug_gui.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "vehicle/chassis/axles.h"
#include "vehicle/chassis/car_dynamics.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/effects/car_debug.h"
#include "vehicle/wheel/wheel.h"
#include "workshop/tuning/instruments.h"
#include "workshop/tuning/setup.h"
#include "workshop/workshop_scene.h"

namespace quib {
namespace {

// One second of game time then takes 20 real seconds.
constexpr float kSlowMotion = 0.05f;
constexpr float kHandbrakeTurnTime = 2.5f;  ///< The aids stay off for this long after it, s.

}  // namespace

// Switches the aids off and notes just those that were on, so an aid the driver had switched off
// stays off afterwards. Calling it again while they are off adds nothing, which lets
// WatchHandbrake call it every frame. ESP is in both the launch's and the handbrake's list of
// aids; whichever finds it on notes it and gives it back.
void SettingsMenu::SuspendedAids::Suspend(CarController& driver, std::initializer_list<Aid> aids) {
    for (const Aid aid : aids) {
        if (std::exchange(driver.*aid, false)) thatWereOn.push_back(aid);
    }
}

// The list is emptied as it is read, so a second call does nothing.
void SettingsMenu::SuspendedAids::Resume(CarController& driver) {
    for (const Aid aid : std::exchange(thatWereOn, {})) driver.*aid = true;
}

void SettingsMenu::ChangeCar(const Handle<Node>& car) {
    if (!car) return;
    // Has to run while the handles still point to the car being left, or its raised engage rpm and
    // suspended aids would stay with it.
    if (selectedCar) EndOverrides();
    selectedCar = car;
    carDynamics = car->GetComponent<CarDynamics>();
    drivetrain = car->GetComponent<Drivetrain>();
    carController = car->GetComponent<CarController>();
    if (drivetrain->engineTorqueFromFile) drivetrain->CalcValues();
    // Read before a launch can raise it on this car; EndLaunch writes this value back.
    engageRPM = drivetrain->engageRPM;
    // Scales with the car's size: a bounding size of 4.5 gives 0.8 m to either side, one of 9
    // gives 1.6 m.
    cogRange = 0.8f * carDynamics->BoundingSize().x / 4.5f;
    ShowForces();
}

void SettingsMenu::SetCOGPosition(float z) {
    const Vector3 now = carDynamics->restingCenterOfMass;
    carDynamics->SetCenterOfMass(Vector3(now.x, now.y, Clamp(z, -cogRange, cogRange)));
}

void SettingsMenu::SaveSetup() {
    const Handle<Setup> setup = selectedCar->GetComponent<Setup>();
    if (!setup || setup->filePath.empty()) {
        message = "No setup file set.";
        return;
    }
    // Puts back the car's own engage rpm and aids first, so that a save during a launch or a
    // handbrake turn does not store the passing values.
    EndOverrides();
    message =
        setup->SaveSetup() ? "Setup succesfully saved." : "An error occurred during saving setup.";
}

void SettingsMenu::Update() {
    if (Input::WasKeyReleased("b")) isEnabled = !isEnabled;
    if (Input::WasKeyPressed("escape") || Input::GetButtonDown("StartOver")) {
        // With no first scene on record, the active one is loaded again.
        const std::string& first = WorkshopScene::FirstOpened();
        Scenes::Load(first.empty() ? Scenes::ActiveName() : first);
    }
    // A time scale other than 1, whoever set it, goes back to 1 on the first press.
    if (Input::WasKeyPressed("f1")) Time::scale = Time::scale == 1 ? kSlowMotion : 1;
    // The keys above work without a car; those below use its parts.
    if (!selectedCar) return;
    ReadCarKeys();
    WatchHandbrake();
}

void SettingsMenu::ReadCarKeys() {
    if (Input::WasKeyReleased("q")) {
        if (const auto dash = selectedCar->GetComponentInChildren<DemoDashboard>(Search::All)) {
            dash->GetNode().SetActive(!dash->GetNode().IsActive());
        }
    }
    if (Input::WasKeyReleased("g")) {
        showForces = !showForces;
        ShowForces();
    }
    if (Input::WasKeyPressed("leftShift")) BeginLaunch();
    if (Input::WasKeyReleased("leftShift")) EndLaunch();
    if (Input::WasKeyPressed("f2")) {
        const Handle<CarDebug> figures = selectedCar->GetComponent<CarDebug>();
        // `figures` is looked up before the component is added, so the first press on a car
        // without one adds it switched on. Later presses flip it.
        selectedCar->GetOrAddComponent<CarDebug>().SetEnabled(!figures || !figures->IsEnabled());
    }
}

// ChangeCar calls this too, so a newly chosen car takes over the current setting. The line is
// added to each wheel even when it is to stay hidden.
void SettingsMenu::ShowForces() {
    for (const Handle<Wheel>& wheel : carDynamics->axles->allWheels) {
        wheel->GetNode().GetOrAddComponent<WheelForceLine>().SetEnabled(showForces);
    }
}

// Leaves the member engageRPM alone, as it holds the value to return to.
void SettingsMenu::BeginLaunch() {
    drivetrain->engageRPM = drivetrain->maxPowerRPM;
    forLaunch.Suspend(*carController, {&CarController::TCS, &CarController::ESP});
}

// Does no harm without a launch: it writes back the car's own value and finds an empty list.
// EndOverrides relies on that.
void SettingsMenu::EndLaunch() {
    drivetrain->engageRPM = engageRPM;
    forLaunch.Resume(*carController);
}

// Runs every frame. While the handbrake is pulled, the time is renewed, so the wait counts from
// the release: let go at 10 s, the aids return at 12.5 s.
void SettingsMenu::WatchHandbrake() {
    if (carController->handbrakeInput != 0) {
        handbrakePulledAt = Time::Now();
        forHandbrake.Suspend(*carController, {&CarController::steerAssistance, &CarController::ESP,
                                              &CarController::ABS});
        if (drivetrain->autoClutch) drivetrain->clutch.position = 0;
    } else if (Time::Now() - handbrakePulledAt >= kHandbrakeTurnTime) {
        forHandbrake.Resume(*carController);
    }
}

// What a key changes for a moment must neither stay with a car that is left nor reach its file.
void SettingsMenu::EndOverrides() {
    EndLaunch();
    forHandbrake.Resume(*carController);
}

void SettingsMenu::OnGUI() {
    if (stressTest) {
        DebugGui::Window("Stress test", {1, 1}, [this] {
            DebugGui::Label(
                fmt::format("Press F10 to instantiate a car (number of cars: {})", carsNumber));
        });
    }
    if (isEnabled && selectedCar) DebugGui::Window("Car Settings", {-1, 1}, [this] { ShowTabs(); });
    // The pop-up depends neither on isEnabled nor on a car, so the result of a save shows even
    // when the tuning window is hidden.
    if (message.empty()) return;
    DebugGui::Window("Setup", {0, 0}, [this] {
        DebugGui::Label(message);
        if (DebugGui::Button("OK")) message.clear();
    });
}

void SettingsMenu::ShowTabs() {
    DebugGui::Tabs({{"Engine", [this] { EngineTab(); }},
                    {"Transmission", [this] { TransmissionTab(); }},
                    {"Suspensions", [this] { SuspensionsTab(); }},
                    {"Brakes", [this] { BrakesTab(); }},
                    {"Tires", [this] { TiresTab(); }},
                    {"Body", [this] { BodyTab(); }},
                    {"Assistance", [this] { AssistanceTab(); }}});
    DebugGui::Separator();
    if (DebugGui::Button("Save Setup")) SaveSetup();
}

}  // namespace quib
