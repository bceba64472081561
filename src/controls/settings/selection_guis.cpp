/*
 * Runs the selectors of the control settings through one shared base: it loads an index, shows the
 * matching nodes and hands the index to the subclass to apply. Most subclasses write flags on
 * parts of the player's truck, which may not exist yet. The choice is then still shown and saved,
 * and ApplyIE can carry it over once a truck is there.
 */
#include "controls/settings/selection_guis.h"

#include "controls/buttons/ebrake_button.h"
#include "controls/own_truck.h"
#include "persistence/save_manager.h"
#include "shell/tutorial_gui.h"
#include "vehicle/control/car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace quib {
namespace {

// These are positions in menuSelections, so the order of the options in the scene must agree with
// them.
constexpr int kSteeringWheel = 0;
constexpr int kTiltSteering = 2;
constexpr int kThrottleSlider = 1;
constexpr int kAutomatic = 0;
constexpr int kHeldBrake = 0;

}  // namespace

void ControlSelectionGUI::Init() {
    index = Load(SaveManager::LoadControlSettings());
    ShowAndApply();
}

void ControlSelectionGUI::Step(int direction) {
    const int count = std::ssize(menuSelections);
    // Adding count keeps the sum from going negative: with three options, a step of -1 from 0
    // gives (0 - 1 + 3) % 3 = 2.
    index = (index + direction + count) % count;
    ShowAndApply();
    // The settings are loaded afresh for each save, so that a choice made meanwhile in another
    // selector is not overwritten by an old copy.
    Save(SaveManager::LoadControlSettings(), index);
}

Routine ControlSelectionGUI::ApplyIE() {
    co_await Until([] { return static_cast<bool>(OwnTruck()); });
    // The index is read after the wait, so a step made meanwhile counts.
    Apply(index);
}

void ControlSelectionGUI::ShowAndApply() {
    for (int option = 0; option < std::ssize(menuSelections); ++option) {
        menuSelections[option]->SetActive(option == index);
        if (option < std::ssize(controls) && controls[option])
            controls[option]->SetActive(option == index);
    }
    Apply(index);
}

void SteeringSelectionGUI::Apply(int option) {
    if (const auto controller = OwnTruckPart<CarController>()) {
        // Both flags are written each time, so the former way of steering is cleared; option 1
        // leaves both false.
        controller->useWheel = option == kSteeringWheel;
        controller->useAccelerometer = option == kTiltSteering;
    }
    // Outside the test for a truck, so the hint follows the choice even without one.
    Explain(option);
}

void SteeringSelectionGUI::Explain(int option) {
    if (const auto tutorial = TutorialGUI::Instance())
        tutorial->wheelTutorial->SetActive(option == kSteeringWheel);
}

void ThrottleSelectionGUI::Apply(int option) {
    if (const auto controller = OwnTruckPart<CarController>())
        controller->useAnalogThrottle = option == kThrottleSlider;
    Explain(option);
}

void ThrottleSelectionGUI::Explain(int option) {
    if (const auto tutorial = TutorialGUI::Instance())
        tutorial->throttleTutorial->SetActive(option == kThrottleSlider);
}

void ReverseSelectionGUI::Apply(int option) {
    if (const auto drivetrain = OwnTruckPart<Drivetrain>())
        drivetrain->autoReverse = option == kAutomatic;
}

void EBrakeSelectionGUI::Apply(int option) {
    // A static flag, so it needs no truck and holds for every such button.
    EBrakebutton::isSticky = option != kHeldBrake;
}

void ShiftingSelectionGUI::Apply(int option) {
    if (const auto drivetrain = OwnTruckPart<Drivetrain>())
        drivetrain->automatic = option == kAutomatic;
}

}  // namespace quib
