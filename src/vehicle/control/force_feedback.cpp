#include "vehicle/control/force_feedback.h"

#include "platform/input.h"
#include "platform/scene.h"
#include "vehicle/chassis/car_dynamics.h"
#include "vehicle/control/car_controller.h"

namespace quib {

void ForceFeedback::Update() {
    if (!GetComponent<CarController>()->IsOwner()) return;
    const float moment = Clamp(GetComponent<CarDynamics>()->forceFeedback, -clampValue, clampValue);
    force = factor * static_cast<int>(moment * multiplier) * (invertForceFeedback ? -1 : 1);
    Input::SetFeedbackForce(Clamp(static_cast<float>(force) / kFullForce, -1, 1));
}

void ForceFeedback::OnDisable() {
    if (std::exchange(force, 0) != 0) Input::SetFeedbackForce(0);
}

}  // namespace quib
