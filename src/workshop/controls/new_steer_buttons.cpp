/*
 * Swaps the HUD's steering buttons for a test pair and prints the state of whichever pair is on.
 * The toggle decides both which pair is visible and which one the readout asks. The test pair's
 * handlers set steerValue, which goes to the readout and not to the truck, while the truck's own
 * input and steering are read from its CarController.
 */
#include "workshop/controls/new_steer_buttons.h"

#include "controls/buttons/control_buttons.h"
#include "controls/own_truck.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "vehicle/control/car_controller.h"

namespace quib {
namespace {

constexpr std::array kPhaseNames = {"Began", "Moved", "Stationary", "Ended"};

// A button that is not there counts as not held.
bool IsDown(ControlButtons::ControlType type) {
    const auto button = ControlButtons::Of(type);
    return button && button->isDown;
}

}  // namespace

void NewSteerButtons::Start() {
    for (const auto& [button, value] : {std::pair(steerLeft, -1.0f), {steerRight, 1.0f}}) {
        button->onPress.Subscribe(this, [this, value] { steerValue = value; });
        button->onRelease.Subscribe(this, [this] { steerValue = 0; });
    }
    newSteerToggle->onChange.Subscribe(this, &NewSteerButtons::ToggleNewSteer);
    // Called once by hand, since subscribing does not report the present value. From then on one
    // pair is shown and the other hidden.
    ToggleNewSteer(newSteerToggle->Value());
}

void NewSteerButtons::ToggleNewSteer(bool isOn) {
    newSteer->SetActive(isOn);
    oldSteer->SetActive(!isOn);
}

void NewSteerButtons::Update() {
    const bool isNew = newSteerToggle->Value();
    std::string& text = readout->text;
    text = fmt::format("Left {}, right {}, value {}\n",
                       isNew ? steerLeft->IsPressed() : IsDown(ControlButtons::ControlType::Left),
                       isNew ? steerRight->IsPressed() : IsDown(ControlButtons::ControlType::Right),
                       steerValue);
    // Without a truck this part of the readout is left out.
    if (const auto controller = OwnTruckPart<CarController>()) {
        text += fmt::format("Input {:.2f}, steering {:.2f}\n", controller->steerInput,
                            controller->steering);
    }
    text += fmt::format("Touches {}", Input::Touches().size());
    for (int index = 0; const Touch& touch : Input::Touches()) {
        text += fmt::format("  {}-{}", index++, kPhaseNames[static_cast<int>(touch.phase)]);
    }
}

}  // namespace quib
