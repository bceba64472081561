/*
 * Each Update clamps and scales the moment from CarDynamics to a whole number, keeps it in force
 * and sends it as a share of kFullForce, until OnDisable sets it back to zero.
 */
#include "vehicle/control/force_feedback.h"

#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "vehicle/chassis/car_dynamics.h"
#include "vehicle/control/car_controller.h"

namespace quib {

void ForceFeedback::Start() {
    InitialiseForceFeedback();
    Input::SetFeedbackAutoCenter(false);
}

void ForceFeedback::InitialiseForceFeedback() {
    if (forceFeedbackEnabled) {
        Log::Warning("Veltrac: Force feedback attempted to initialise but was aleady running!");
        return;
    }
    Input::OpenFeedback();
    forceFeedbackEnabled = true;
}

void ForceFeedback::ShutDownForceFeedback() {
    Input::StopFeedback();
    if (forceFeedbackEnabled) {
        Input::CloseFeedback();
    } else {
        Log::Warning("Veltrac:  Force feedback attempted to shutdown but wasn't running!");
    }
}

// Another player's truck steers by his inputs, and would fight the player's own over the device.
void ForceFeedback::Update() {
    if (!GetComponent<CarController>()->IsOwner()) return;
    const float moment = Clamp(GetComponent<CarDynamics>()->forceFeedback, -clampValue, clampValue);
    // The cast drops the fraction, so the force moves in steps: with the defaults 7 N·m gives 3.5,
    // cut to 3, hence 3000 or 0.3 of full force. Less than 2 N·m gives none, and 20 gives all of
    // it.
    force = factor * static_cast<int>(moment * multiplier) * (invertForceFeedback ? -1 : 1);
    Input::SetFeedbackForce(Clamp(static_cast<float>(force) / kFullForce, -1, 1));
}

void ForceFeedback::OnDisable() {
    // No Update follows to replace the last force, so it is taken off here, and only if there was
    // one.
    if (std::exchange(force, 0) != 0) Input::SetFeedbackForce(0);
}

}  // namespace quib
